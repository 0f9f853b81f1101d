#pragma once

#include "grid.h"
#include "solution_count.h"

// The solution search the engine had before the bit boards: one cell's
// candidates at a time, singles and locked candidates, then a guess on the
// cell with the fewest. Kept as the reference the new search answers as.
namespace reference {

solver::SolutionCount searchSolutions(const solver::Grid &grid, solver::Grid *solution = nullptr);

} // namespace reference
