#pragma once

#include "grid.h"
#include "step.h"

#include <vector>

namespace solver {

// The puzzle's rating on Sudoku Explainer's scale (1.0 to about 12, to one
// decimal), estimated from a path of steps that solves it from `puzzle`.
double serEstimate(const Grid &puzzle, const std::vector<Step> &path);

} // namespace solver
