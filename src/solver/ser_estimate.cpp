#include "ser_estimate.h"

#include "ladder.h"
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
    std::optional<Step> ladderStep(const Grid &digits, const Candidates &marks, const Grid &puzzle,
        const std::vector<Step> &path)
    {
        Grid pathDigits = puzzle;
        Candidates pathMarks = candidatesOf(pathDigits);
        for (const Step &step : path) {
            if (pathDigits == digits && pathMarks == marks)
                return step;
            apply(step, pathDigits, pathMarks);
        }
        return nextStep(digits, marks, Uniqueness::Known);
    }

} // namespace

std::optional<double> serEstimate(
    const Grid &puzzle, const std::vector<Step> &path, const std::atomic<bool> &cancelled)
{
    Grid digits = puzzle;
    Candidates marks = candidatesOf(digits);
    double rating = 0.0;
    while (!solved(digits)) {
        if (cancelled)
            return std::nullopt;
        std::optional<se::RatedStep> rated = se::easiestBeforeChains(digits, marks);
        if (!rated)
            rated = se::easiestChain(digits, marks);
        if (!rated) {
            std::optional<Step> step = ladderStep(digits, marks, puzzle, path);
            if (!step)
                break;
            rated = se::RatedStep { se::difficultyBeyondDynamicChains(*step), std::move(*step) };
        }
        rating = std::max(rating, rated->difficulty);
        apply(rated->step, digits, marks);
    }
    return std::round(rating * 10.0) / 10.0;
}

double serEstimate(const Grid &puzzle, const std::vector<Step> &path)
{
    const std::atomic<bool> never { false };
    return *serEstimate(puzzle, path, never);
}

} // namespace solver
