#pragma once

#include "grid.h"
#include "solution_path.h"
#include "step.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

// A solution path as far as its walk has gone, shared by the walk and the SER
// estimate on another thread: the estimate needs the path's step only where
// SE's chains find nothing, and works out the rest of SE's path meanwhile.
namespace solver {

class PathSoFar
{
public:
    // The walk starts from the puzzle with every mark its digits allow.
    explicit PathSoFar(const Grid &puzzle);

    void add(const Step &step);
    // No step follows: the path ends, solved or not.
    void end(bool solved);
    // The path ended without solving the puzzle, which then has no rating.
    bool abandoned() const;

    // The path's step from the position, waiting until the path has gone past
    // it; nothing where the path never stands there.
    std::optional<Step> stepFrom(const Grid &digits, const Candidates &marks) const;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable grown_;
    std::vector<Step> steps_;
    std::vector<PathPosition> positions_; // before each step, then after the last
    std::vector<int> left_; // of each position: its empty cells and marks, fewer each step
    bool ended_ = false;
    bool solved_ = false;
};

// The rating of serEstimate (ser_estimate.h) from a path being found: nothing
// once cancelled or once the path is abandoned.
std::optional<double> serEstimate(
    const Grid &puzzle, const PathSoFar &path, const std::atomic<bool> &cancelled);

} // namespace solver
