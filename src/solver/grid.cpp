/*
 * Converts grids to and from 81-character text, names cells, and works out each empty cell's
 * candidates from the digits already placed.
 */
#include "grid.h"

#include "techniques/units.h"

namespace solver {

Candidates candidatesOf(const Grid &grid)
{
    // The first pass gives each unit the bits of the digits placed in its cells.
    std::array<DigitSet, UnitCount> used {};
    for (int cell = 0; cell < CellCount; ++cell) {
        for (int unit : Units.ofCell[cell])
            used[unit] |= grid[cell] != 0 ? digitBit(grid[cell]) : 0;
    }
    Candidates marks {};
    // In the second pass an empty cell keeps the digits none of its units has used, and filled
    // cells keep an empty set.
    for (int cell = 0; cell < CellCount; ++cell) {
        if (grid[cell] != 0)
            continue;
        DigitSet taken = 0;
        for (int unit : Units.ofCell[cell])
            taken |= used[unit];
        marks[cell] = AllDigits & ~taken;
    }
    return marks;
}

std::string cellName(int cell)
{
    return { 'r', char('1' + rowOf(cell)), 'c', char('1' + colOf(cell)) };
}

Grid gridFromText(std::string_view text)
{
    Grid grid {};
    // Short text leaves the remaining cells empty, and characters past the 81st are ignored.
    for (int cell = 0; cell < CellCount && cell < int(text.size()); ++cell) {
        const char c = text[cell];
        grid[cell] = (c >= '1' && c <= '9') ? std::uint8_t(c - '0') : 0;
    }
    return grid;
}

std::string textOf(const Grid &grid)
{
    std::string text(CellCount, '.');
    for (int cell = 0; cell < CellCount; ++cell) {
        if (grid[cell] != 0)
            text[cell] = char('0' + grid[cell]);
    }
    return text;
}

} // namespace solver
