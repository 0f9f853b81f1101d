#pragma once

#include "board.h"
#include "grid.h"

// Between the window's board, stored column by column, and the engine's
// grid, row by row.

// The window's board has the column first: its cell at an engine's index.
inline TCell &cellOf(TBoard &board, int cell)
{
    return board[solver::colOf(cell)][solver::rowOf(cell)];
}
inline const TCell &cellOf(const TBoard &board, int cell)
{
    return board[solver::colOf(cell)][solver::rowOf(cell)];
}

// Values outside 1..9 are empty.
solver::Grid gridOf(const TBoard &board);
// A grid's digits on an otherwise empty board, every flag off.
TBoard boardOf(const solver::Grid &grid);

// Per cell, the flags that are on, whatever the cell holds.
solver::Candidates flagsOf(const TBoard &board);
// Turns on the cell's flags of the digits in the set, and the others off.
void setFlags(TCell &cell, solver::DigitSet on);
// Per empty cell, its flags that are on, or if none is on the digits its
// column, row and box still allow; filled cells get none.
solver::Candidates pencilMarksOf(const TBoard &board);

// The board with the digits placed, every other cell emptied, and the marks as the
// empty cells' pencil marks; a filled cell's flags stay as they were.
TBoard withPosition(TBoard board, const solver::Grid &digits, const solver::Candidates &marks);
