#pragma once

#include "techniques/units.h"

#include <array>
#include <cstdint>

// Places of a group as bit masks (bit k: the group's k-th cell, as in group_places.h), worked
// out once as the program starts: the forcing search asks which places a fact takes from a
// group, and where two groups meet, for every mark it strikes. (Not at compile time: that
// passes clang's limit on the steps of a constant evaluation.)
namespace solver {

struct UnitMaskTables
{
    // The places of the first group that lie in the second.
    std::array<std::array<std::uint16_t, UnitCount>, UnitCount> meet {};
    // The places of the group that the cell sees, the cell's own not among them.
    std::array<std::array<std::uint16_t, UnitCount>, CellCount> seen {};
    // The cell's own place in the group, or none.
    std::array<std::array<std::uint16_t, UnitCount>, CellCount> own {};
};

constexpr UnitMaskTables makeUnitMaskTables()
{
    UnitMaskTables tables;
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (int k = 0; k < BoardSize; ++k) {
            const int cell = Units.cells[unit][k];
            const auto bit = std::uint16_t(1u << k);
            for (int other = 0; other < UnitCount; ++other)
                tables.meet[unit][other] |= inUnit(cell, other) ? bit : 0;
            for (int from = 0; from < CellCount; ++from) {
                tables.seen[from][unit] |= seesEachOther(from, cell) ? bit : 0;
                tables.own[from][unit] |= from == cell ? bit : 0;
            }
        }
    }
    return tables;
}

inline const UnitMaskTables UnitMasks = makeUnitMaskTables();

// The group that holds every one of a digit's places in `unit`, its first in `first`: the box of
// a line's places, or the line of a box's; -1 where they lie in no such group.
inline int lockingGroup(int unit, std::uint16_t places, int first)
{
    const auto all = [&](int other) { return (places & ~UnitMasks.meet[unit][other]) == 0; };
    if (unit < FirstBoxUnit)
        return all(FirstBoxUnit + boxOf(first)) ? FirstBoxUnit + boxOf(first) : -1;
    if (all(rowOf(first)))
        return rowOf(first);
    return all(FirstColumnUnit + colOf(first)) ? FirstColumnUnit + colOf(first) : -1;
}

} // namespace solver
