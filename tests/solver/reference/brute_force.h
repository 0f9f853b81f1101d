#pragma once

#include "grid.h"

// The obvious backtracker, as the reference for the engine's solution count:
// the first empty cell, every digit its row, column and box allow, stopping
// at two solutions.
namespace reference {

inline bool allowed(const solver::Grid &grid, int cell, int digit)
{
    const int row = cell / 9, col = cell % 9;
    for (int k = 0; k < 9; ++k) {
        const int boxCell = (row / 3 * 3 + k / 3) * 9 + col / 3 * 3 + k % 3;
        if (grid[row * 9 + k] == digit || grid[k * 9 + col] == digit || grid[boxCell] == digit)
            return false;
    }
    return true;
}

// False when a digit repeats in a row, a column or a box.
inline bool noRepeats(const solver::Grid &grid)
{
    solver::Grid rest = grid;
    for (int cell = 0; cell < 81; ++cell) {
        const int digit = rest[cell];
        rest[cell] = 0;
        if (digit != 0 && !allowed(rest, cell, digit))
            return false;
        rest[cell] = std::uint8_t(digit);
    }
    return true;
}

inline void countFrom(solver::Grid &grid, int &count)
{
    int cell = 0;
    while (cell < 81 && grid[cell] != 0)
        ++cell;
    if (cell == 81) {
        ++count;
        return;
    }
    for (int digit = 1; digit <= 9 && count < 2; ++digit) {
        if (allowed(grid, cell, digit)) {
            grid[cell] = std::uint8_t(digit);
            countFrom(grid, count);
            grid[cell] = 0;
        }
    }
}

// 0, 1 or 2 (two or more).
inline int countSolutions(solver::Grid grid)
{
    int count = 0;
    if (noRepeats(grid))
        countFrom(grid, count);
    return count;
}

// A complete grid that keeps every digit of the puzzle and breaks no rule.
inline bool completes(const solver::Grid &solution, const solver::Grid &puzzle)
{
    for (int cell = 0; cell < 81; ++cell) {
        if (solution[cell] < 1 || solution[cell] > 9
            || (puzzle[cell] != 0 && puzzle[cell] != solution[cell]))
            return false;
    }
    return noRepeats(solution);
}

} // namespace reference
