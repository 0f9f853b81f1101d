/*
 * Converts between the column-first TBoard and the solver's row-ordered Grid and Candidates,
 * reaching each engine cell index through cellOf. Digits pass by Value and pencil marks as one
 * digitBit per flag. pencilMarksOf lays the user's flags over the solver's candidates, and
 * withPosition writes digits and marks back.
 */
#include "board_grid.h"

using solver::Candidates;
using solver::CellCount;
using solver::digitBit;
using solver::Grid;

Grid gridOf(const TBoard &board)
{
    Grid grid {};
    for (int cell = 0; cell < CellCount; ++cell) {
        const std::uint16_t value = cellOf(board, cell).Value;
        // A Value outside 1..9, such as 0 or 12, becomes 0.
        grid[cell] = isDigit(value) ? std::uint8_t(value) : 0;
    }
    return grid;
}

TBoard boardOf(const Grid &grid)
{
    TBoard board {};
    for (int cell = 0; cell < CellCount; ++cell)
        cellOf(board, cell).Value = grid[cell];
    return board;
}

Candidates flagsOf(const TBoard &board)
{
    Candidates flags {};
    for (int cell = 0; cell < CellCount; ++cell) {
        const TCandidates &cellFlags = cellOf(board, cell).Candidates;
        for (int d = 1; d <= DigitCount; ++d)
            flags[cell] |= cellFlags[d] != 0 ? digitBit(d) : 0;
    }
    return flags;
}

void setFlags(TCell &cell, solver::DigitSet on)
{
    for (int d = 1; d <= DigitCount; ++d)
        cell.Candidates[d] = (on & digitBit(d)) ? 1 : 0;
}

Candidates pencilMarksOf(const TBoard &board)
{
    const Grid grid = gridOf(board);
    const Candidates flags = flagsOf(board);
    Candidates marks = solver::candidatesOf(grid);
    for (int cell = 0; cell < CellCount; ++cell)
        if (grid[cell] == 0 && flags[cell] != 0)
            marks[cell] = flags[cell];
    return marks;
}

TBoard withPosition(TBoard board, const Grid &digits, const Candidates &marks)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        TCell &at = cellOf(board, cell);
        at.Value = digits[cell];
        // A filled cell's flags are left as they were.
        if (digits[cell] == 0)
            setFlags(at, marks[cell]);
    }
    return board;
}
