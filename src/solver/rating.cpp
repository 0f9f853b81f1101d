/*
 * Rates a grid by walking its logical solution path, recording the hardest technique used and the
 * number of steps.
 */
#include "rating.h"

#include "solution_path.h"

#include <algorithm>

namespace solver {

Rating rateInDetail(const Grid &grid, Uniqueness uniqueness, Level ceiling)
{
    Rating rating { Level::Easy, true, Technique::FullHouse, 0 };
    const WalkEnd end = walkPath(grid, candidatesOf(grid), uniqueness, hardestOf(ceiling),
        [&rating](const Step &step, const Grid &, const Candidates &) {
            // Hardest by the enum's order of techniques.
            rating.hardest = std::max(rating.hardest, step.technique);
            ++rating.steps;
            return true;
        });
    rating.solvedLogically = end == WalkEnd::Solved;
    // A stuck walk rates Extreme, whatever techniques it used.
    rating.level = rating.solvedLogically ? levelOf(rating.hardest) : Level::Extreme;
    return rating;
}

Level rate(const Grid &grid, Uniqueness uniqueness)
{
    return rateInDetail(grid, uniqueness).level;
}

} // namespace solver
