#pragma once

#include "grid.h"

namespace solver {
class Random;
}

// The bit-board search is built twice: for baseline x86-64, as the package
// targets, and with popcnt, BMI1 and BMI2, which give single instructions for
// its bit counts, masks and lowest-bit walks. The processor chooses, once.
namespace solver::bits {

// The search's answers for whole grids, as one build of it gives them.
struct SearchBuild
{
    // Solutions of the grid up to limit, the first to *first; random guesses with random.
    int (*countUpTo)(const Grid &grid, int limit, Random *random, Grid *first);
    // A solution with another digit than `digit` (1..9) in the cell.
    bool (*solvableWithout)(const Grid &grid, int cell, int digit);
    // Singles, pointing and claiming alone complete the grid.
    bool (*settles)(const Grid &grid);
};

namespace baseline {
    extern const SearchBuild Build;
}
namespace wide {
    extern const SearchBuild Build;
    bool supported(); // the processor has the instructions
} // namespace wide

// The wide build where the processor has its instructions, else the baseline one.
const SearchBuild &searchBuild();

} // namespace solver::bits
