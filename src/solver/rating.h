#pragma once

#include "grid.h"
#include "ladder.h"
#include "step.h"
#include "technique.h"

namespace solver {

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

} // namespace solver
