#pragma once

#include "grid.h"
#include "step.h"

namespace solver {

enum class Level { Easy, Medium, Hard, VeryHard };

// Easy: singles; Medium: up to locked candidates and pairs; Hard: up to
// triples, quads and the X-wing; Very hard: the rest.
Level levelOf(Technique technique);

struct Rating
{
    Level level;
    bool solvedLogically; // false: the logical solver got stuck, which rates Very hard
    Technique hardest; // the hardest technique used (FullHouse when none was needed)
    int steps;
};

// Runs the logical solver from the marks the digits allow, to the end or
// until it is stuck.
Rating rateInDetail(const Grid &grid);
Level rate(const Grid &grid);
bool solvesLogically(const Grid &grid);

} // namespace solver
