#pragma once

#include "grid.h"

namespace solver {

class Random;

enum class SolutionCount { None, One, Many };

// Counts up to two solutions; a grid with a repeated digit has none. The
// first solution found goes to *solution when asked for.
SolutionCount countSolutions(const Grid &grid, Grid *solution = nullptr);

// A complete grid drawn at random; empty cells of start are filled so that
// its digits stay, when it can be completed at all.
bool completeRandomly(const Grid &start, Random &random, Grid &solution);

} // namespace solver
