#pragma once

#include "grid.h"

#include <array>
#include <cstdint>

// The 27 groups of nine cells, and each cell's peers, fixed at compile time.
namespace solver {

// Groups 0..8 are the rows, 9..17 the columns, 18..26 the boxes.
constexpr int UnitCount = 3 * BoardSize;
constexpr int FirstColumnUnit = BoardSize;
constexpr int FirstBoxUnit = 2 * BoardSize;
constexpr int PeerCount = 20;

struct UnitTables
{
    std::array<std::array<std::uint8_t, BoardSize>, UnitCount> cells {};
    std::array<std::array<std::uint8_t, 3>, CellCount> ofCell {}; // row, column, box
    std::array<std::array<std::uint8_t, PeerCount>, CellCount> peers {};
};

constexpr bool sameUnit(int a, int b)
{
    return rowOf(a) == rowOf(b) || colOf(a) == colOf(b) || boxOf(a) == boxOf(b);
}

// Two different cells that share a row, a column or a box.
constexpr bool seesEachOther(int a, int b)
{
    return a != b && sameUnit(a, b);
}

constexpr UnitTables makeUnitTables()
{
    UnitTables tables;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int units[3]
            = { rowOf(cell), FirstColumnUnit + colOf(cell), FirstBoxUnit + boxOf(cell) };
        const int places[3]
            = { colOf(cell), rowOf(cell), rowOf(cell) % BoxSize * BoxSize + colOf(cell) % BoxSize };
        for (int k = 0; k < 3; ++k) {
            tables.cells[units[k]][places[k]] = std::uint8_t(cell);
            tables.ofCell[cell][k] = std::uint8_t(units[k]);
        }
        int count = 0;
        for (int other = 0; other < CellCount; ++other) {
            if (seesEachOther(cell, other))
                tables.peers[cell][count++] = std::uint8_t(other);
        }
    }
    return tables;
}

inline constexpr UnitTables Units = makeUnitTables();

constexpr bool inUnit(int cell, int unit)
{
    const auto &units = Units.ofCell[cell];
    return units[0] == unit || units[1] == unit || units[2] == unit;
}

// The order in which the logical solver looks at the groups: boxes first,
// where people look first, then rows, then columns.
constexpr std::array<std::uint8_t, UnitCount> makeScanOrder()
{
    std::array<std::uint8_t, UnitCount> order {};
    for (int k = 0; k < UnitCount; ++k)
        order[k] = std::uint8_t((k + FirstBoxUnit) % UnitCount);
    return order;
}

inline constexpr std::array<std::uint8_t, UnitCount> ScanOrder = makeScanOrder();

} // namespace solver
