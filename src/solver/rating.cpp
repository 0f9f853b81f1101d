#include "rating.h"

#include "ladder.h"

#include <algorithm>

namespace solver {

Technique hardestOf(Level level)
{
    switch (level) {
    case Level::Easy:
        return Technique::NakedSingle;
    case Level::Medium:
        return Technique::HiddenPair;
    case Level::Hard:
        return Technique::XyzWing;
    case Level::VeryHard:
        return Technique::SueDeCoq;
    case Level::Extreme:
        break;
    }
    return Technique::NestedForcingNet;
}

Level levelOf(Technique technique)
{
    Level level = Level::Easy;
    while (technique > hardestOf(level))
        level = Level(int(level) + 1);
    return level;
}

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

bool solvesLogically(const Grid &grid)
{
    return rateInDetail(grid).solvedLogically;
}

} // namespace solver
