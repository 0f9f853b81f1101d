/*
 * Walks SE's own path from the puzzle and rates it. At each point it takes SE's easiest step
 * before chains, or else its easiest chain. Failing both, it takes the given path's step, or the
 * ladder's, and rates it beyond dynamic chains. Each step is applied to the digits and marks, and
 * the estimate is the highest difficulty met, rounded to one decimal.
 */
#include "ser_estimate.h"

#include "ladder.h"
#include "path_so_far.h"
#include "ser/se_chaining.h"
#include "ser/se_ladder.h"

#include <algorithm>
#include <cmath>

namespace solver {
namespace {

    bool solved(const Grid &digits)
    {
        return std::find(digits.begin(), digits.end(), 0) == digits.end();
    }

    // The path's own step where the walk stands where the path stood, else the ladder's.
    std::optional<Step> ladderStep(
        const Grid &digits, const Candidates &marks, const PathSoFar &path)
    {
        if (std::optional<Step> step = path.stepFrom(digits, marks))
            return step;
        return nextStep(digits, marks, Uniqueness::Known);
    }

} // namespace

std::optional<double> serEstimate(
    const Grid &puzzle, const PathSoFar &path, const std::atomic<bool> &cancelled)
{
    Grid digits = puzzle;
    Candidates marks = candidatesOf(digits);
    double rating = 0.0;
    while (!solved(digits)) {
        // Checked once per step, so cancelling takes effect only between steps.
        if (cancelled || path.abandoned())
            return std::nullopt;
        std::optional<se::RatedStep> rated = se::easiestBeforeChains(digits, marks);
        if (!rated)
            rated = se::easiestChain(digits, marks);
        if (!rated) {
            std::optional<Step> step = ladderStep(digits, marks, path);
            // With no step anywhere the walk stops unsolved and returns the rating reached so far.
            if (!step)
                break;
            rated = se::RatedStep { se::difficultyBeyondDynamicChains(*step), std::move(*step) };
        }
        rating = std::max(rating, rated->difficulty);
        apply(rated->step, digits, marks);
    }
    // For example, 7.25 becomes 72.5, which rounds away from zero to 73, giving 7.3.
    return std::round(rating * 10.0) / 10.0;
}

std::optional<double> serEstimate(
    const Grid &puzzle, const std::vector<Step> &path, const std::atomic<bool> &cancelled)
{
    PathSoFar found(puzzle);
    for (const Step &step : path)
        found.add(step);
    found.end(true);
    return serEstimate(puzzle, found, cancelled);
}

double serEstimate(const Grid &puzzle, const std::vector<Step> &path)
{
    // This flag is never set, so cancellation cannot end the walk.
    const std::atomic<bool> never { false };
    return *serEstimate(puzzle, path, never);
}

} // namespace solver
