#include "rating.h"

#include "ladder.h"

#include <algorithm>

namespace solver {

Rating rateInDetail(const Grid &grid, Uniqueness uniqueness, Level ceiling)
{
    Grid digits = grid;
    Candidates marks = candidatesOf(grid);
    Rating rating { Level::Easy, true, Technique::FullHouse, 0 };
    while (std::count(digits.begin(), digits.end(), 0) > 0) {
        const std::optional<Step> step = nextStep(digits, marks, uniqueness, hardestOf(ceiling));
        if (!step) {
            rating.solvedLogically = false;
            rating.level = Level::Extreme;
            return rating;
        }
        rating.hardest = std::max(rating.hardest, step->technique);
        ++rating.steps;
        apply(*step, digits, marks);
    }
    rating.level = levelOf(rating.hardest);
    return rating;
}

Level rate(const Grid &grid, Uniqueness uniqueness)
{
    return rateInDetail(grid, uniqueness).level;
}

} // namespace solver
