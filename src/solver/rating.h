#pragma once

#include "grid.h"
#include "ladder.h"
#include "step.h"

namespace solver {

enum class Level { Easy, Medium, Hard, VeryHard, Extreme };

// Easy: singles; Medium: up to locked candidates and pairs; Hard: up to
// triples, quads, the basic fish and the XY- and XYZ-wing; Very hard: the
// patterns, chains and sets before the forcing chains; Extreme: forcing
// chains and nets.
Level levelOf(Technique technique);
// The hardest technique of the level.
Technique hardestOf(Level level);

struct Rating
{
    Level level;
    bool solvedLogically; // false: the logical solver got stuck (no solution), rated Extreme
    Technique hardest; // the hardest technique used (FullHouse when none was needed)
    int steps;
};

// Runs the logical solver from the marks the digits allow, to the end or
// until it is stuck. With a ceiling below Extreme it looks for no step
// above that level, and is stuck where one would be needed.
Rating rateInDetail(
    const Grid &grid, Uniqueness uniqueness = Uniqueness::Unknown, Level ceiling = Level::Extreme);
Level rate(const Grid &grid, Uniqueness uniqueness = Uniqueness::Unknown);
bool solvesLogically(const Grid &grid);

} // namespace solver
