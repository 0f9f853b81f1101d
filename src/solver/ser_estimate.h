#pragma once

#include "grid.h"
#include "step.h"

#include <atomic>
#include <optional>
#include <vector>

namespace solver {

// The puzzle's rating on Sudoku Explainer's scale (1.0 to about 12, to one
// decimal), estimated from a path of steps that solves it from `puzzle`.
// SE rates the easiest step it sees at each point of its own path, which is
// not ours: the estimate walks SE's path, with SE's techniques and its
// chains' lengths, and takes a step of `path` only where SE would need more
// than its dynamic chains (chains that use other techniques, or nest chains),
// which it does not follow.
double serEstimate(const Grid &puzzle, const std::vector<Step> &path);
// The same, given up (nothing) soon after `cancelled` is set: between one
// step of SE's path and the next, which takes up to a few hundred
// milliseconds on the hardest puzzles.
std::optional<double> serEstimate(
    const Grid &puzzle, const std::vector<Step> &path, const std::atomic<bool> &cancelled);

} // namespace solver
