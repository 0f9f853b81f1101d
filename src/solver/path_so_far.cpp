/*
 * Records a solution path while a walk adds its steps, so that another thread can ask which step
 * the path took from a given position. Each add applies the step to a copy of the last position
 * and stores the step, the new position and its count under one mutex, then wakes waiters; end
 * wakes them for good.
 */
#include "path_so_far.h"

#include "ladder.h"

#include <algorithm>

namespace solver {
namespace {

    // What is left to solve: every step places a digit or strikes a mark.
    int leftIn(const PathPosition &position)
    {
        // Each step lowers this count: a placement empties a cell and clears its marks, and an
        // elimination strikes a mark.
        int left = int(std::count(position.digits.begin(), position.digits.end(), 0));
        for (const DigitSet marks : position.marks)
            left += digitCount(marks);
        return left;
    }

} // namespace

PathSoFar::PathSoFar(const Grid &puzzle)
    : positions_ { { puzzle, candidatesOf(puzzle) } }
    , left_ { leftIn(positions_.front()) }
{ }

void PathSoFar::add(const Step &step)
{
    {
        const std::lock_guard lock(mutex_);
        PathPosition next = positions_.back();
        apply(step, next.digits, next.marks);
        steps_.push_back(step);
        left_.push_back(leftIn(next));
        positions_.push_back(std::move(next));
    }
    grown_.notify_all();
}

void PathSoFar::end(bool solved)
{
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        solved_ = solved;
    }
    grown_.notify_all();
}

bool PathSoFar::abandoned() const
{
    const std::lock_guard lock(mutex_);
    return ended_ && !solved_;
}

std::optional<Step> PathSoFar::stepFrom(const Grid &digits, const Candidates &marks) const
{
    const PathPosition wanted { digits, marks };
    const int left = leftIn(wanted);
    std::unique_lock lock(mutex_);
    // Past a position with less left, the path cannot come to this one.
    grown_.wait(lock, [&] { return ended_ || left_.back() < left; });
    // The loop stops before the last position, which has no step after it. Comparing counts first
    // skips the full position comparison for most entries.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        if (left_[i] == left && positions_[i] == wanted)
            return steps_[i];
    }
    return std::nullopt;
}

} // namespace solver
