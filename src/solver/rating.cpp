#include "rating.h"

#include "logical_solver.h"

#include <algorithm>

namespace solver {

Level levelOf(Technique technique)
{
    if (technique <= Technique::NakedSingle)
        return Level::Easy;
    if (technique <= Technique::HiddenPair)
        return Level::Medium;
    if (technique <= Technique::XWing)
        return Level::Hard;
    return Level::VeryHard;
}

Rating rateInDetail(const Grid &grid)
{
    Grid digits = grid;
    Candidates marks = candidatesOf(grid);
    Rating rating { Level::Easy, true, Technique::FullHouse, 0 };
    while (std::count(digits.begin(), digits.end(), 0) > 0) {
        const std::optional<Step> step = nextStep(digits, marks);
        if (!step) {
            rating.solvedLogically = false;
            rating.level = Level::VeryHard;
            return rating;
        }
        rating.hardest = std::max(rating.hardest, step->technique);
        ++rating.steps;
        apply(*step, digits, marks);
    }
    rating.level = levelOf(rating.hardest);
    return rating;
}

Level rate(const Grid &grid)
{
    return rateInDetail(grid).level;
}

bool solvesLogically(const Grid &grid)
{
    return rateInDetail(grid).solvedLogically;
}

} // namespace solver
