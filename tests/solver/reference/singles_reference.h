#pragma once

#include "reference/brute_force.h"

// Solving with singles alone, written out as a solver does it by hand: a
// cell where one digit is allowed gets it, a digit allowed in one cell of a
// row, column or box goes there; until nothing changes.
namespace reference {

inline bool placeASingle(solver::Grid &grid)
{
    for (int cell = 0; cell < 81; ++cell) {
        int only = 0, count = 0;
        for (int digit = 1; digit <= 9 && grid[cell] == 0; ++digit)
            if (allowed(grid, cell, digit))
                only = digit, ++count;
        if (count == 1) {
            grid[cell] = std::uint8_t(only);
            return true;
        }
    }
    for (int group = 0; group < 27; ++group)
        for (int digit = 1; digit <= 9; ++digit) {
            int only = -1, count = 0;
            for (int k = 0; k < 9; ++k) {
                const int cell = group < 9 ? group * 9 + k
                    : group < 18
                    ? k * 9 + group - 9
                    : ((group - 18) / 3 * 3 + k / 3) * 9 + (group - 18) % 3 * 3 + k % 3;
                if (grid[cell] == 0 && allowed(grid, cell, digit))
                    only = cell, ++count;
            }
            if (count == 1) {
                grid[only] = std::uint8_t(digit);
                return true;
            }
        }
    return false;
}

// True when singles alone fill every cell.
inline bool solvesWithSingles(solver::Grid grid)
{
    while (placeASingle(grid)) { }
    for (const std::uint8_t digit : grid)
        if (digit == 0)
            return false;
    return true;
}

} // namespace reference
