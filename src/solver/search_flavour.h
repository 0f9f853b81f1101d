#pragma once

#include "grid.h"

namespace solver {
class Random;
}

namespace solver::bits {

// The search's answers for whole grids, as one build of it gives them (search_flavours.h).
struct SearchFlavour
{
    // Solutions of the grid up to limit, the first to *first; random guesses with random.
    int (*countUpTo)(const Grid &grid, int limit, Random *random, Grid *first);
    // A solution with another digit than `digit` (1..9) in the cell.
    bool (*solvableWithout)(const Grid &grid, int cell, int digit);
    // Singles, pointing and claiming alone complete the grid.
    bool (*settles)(const Grid &grid);
};

} // namespace solver::bits
