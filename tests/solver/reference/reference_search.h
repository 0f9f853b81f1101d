#pragma once

#include "grid.h"
#include "solution_count.h"

#include <optional>

// The solution search the engine had before the bit boards: one cell's
// candidates at a time, singles and locked candidates, then a guess on the
// cell with the fewest. Kept as the reference the new search answers as.
namespace reference {

solver::SolutionCount searchSolutions(const solver::Grid &grid, solver::Grid *solution = nullptr);

// The same, given up (nothing) after `nodes` positions: on a sparse grid
// without a solution this search can take seconds to prove it.
std::optional<solver::SolutionCount> searchSolutionsWithin(
    const solver::Grid &grid, long nodes, solver::Grid *solution = nullptr);

} // namespace reference
