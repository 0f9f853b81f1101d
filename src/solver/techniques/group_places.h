#pragma once

#include "techniques/units.h"

#include <array>
#include <bit>
#include <cstdint>

// A digit's places in a group, as the finders read them: first as a bit mask,
// then, where cells are wanted, as a short list kept on the stack, since the
// finders ask for them in their innermost loops.
namespace solver {

// Bit k set: the group's k-th cell (Units.cells[unit][k]) holds the digit's mark.
inline std::uint16_t digitPlaces(const Candidates &marks, int unit, int digit)
{
    const DigitSet bit = digitBit(digit);
    const auto &cells = Units.cells[unit];
    std::uint16_t places = 0;
    for (int k = 0; k < BoardSize; ++k)
        places |= (marks[cells[k]] & bit) ? 1u << k : 0;
    return places;
}

// How many places a mask holds, counted from the table (see grid.h).
inline int placeCount(std::uint16_t places)
{
    return DigitCounts[places & 0x3FF];
}

// A few cells of one group, ascending: the group's order.
struct GroupCells
{
    std::array<int, BoardSize> cells {};
    int count = 0;
    const int *begin() const { return cells.data(); }
    const int *end() const { return cells.data() + count; }
    int size() const { return count; }
    int front() const { return cells[0]; }
    int operator[](int k) const { return cells[k]; }
};

// The group's cells at the places of the mask.
inline GroupCells placeCells(int unit, std::uint16_t places)
{
    GroupCells cells;
    for (; places != 0; places &= places - 1)
        cells.cells[cells.count++] = Units.cells[unit][std::countr_zero(unsigned(places))];
    return cells;
}

// The cells of a group holding the digit's mark.
inline GroupCells digitCells(const Candidates &marks, int unit, int digit)
{
    return placeCells(unit, digitPlaces(marks, unit, digit));
}

} // namespace solver
