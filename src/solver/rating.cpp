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
    if (technique <= Technique::XyzWing)
        return Level::Hard;
    if (technique < Technique::ContradictionChain)
        return Level::VeryHard;
    return Level::Extreme;
}

Rating rateInDetail(const Grid &grid, Uniqueness uniqueness)
{
    Grid digits = grid;
    Candidates marks = candidatesOf(grid);
    Rating rating { Level::Easy, true, Technique::FullHouse, 0 };
    while (std::count(digits.begin(), digits.end(), 0) > 0) {
        const std::optional<Step> step = nextStep(digits, marks, uniqueness);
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

bool solvesLogically(const Grid &grid)
{
    return rateInDetail(grid).solvedLogically;
}

} // namespace solver
