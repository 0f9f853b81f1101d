#pragma once

#include "grid.h"

namespace solver {

class Random;

enum class SolutionCount { None, One, Many };

// Counts up to two solutions; a grid with a repeated digit has none. The
// first solution found goes to *solution when asked for.
SolutionCount countSolutions(const Grid &grid, Grid *solution = nullptr);

// Whether the grid can be completed with another digit than `digit` in `cell`.
// For a puzzle that had one solution before the cell was emptied, it says
// whether emptying it lost that: cheaper than counting, which would first
// find the known solution again.
bool solvableWithout(const Grid &grid, int cell, int digit);

// Whether singles, pointing and claiming alone complete the grid: a puzzle
// they solve rates Medium at most.
bool settlesWithoutGuessing(const Grid &grid);

// A complete grid drawn at random; empty cells of start are filled so that
// its digits stay, when it can be completed at all.
bool completeRandomly(const Grid &start, Random &random, Grid &solution);

} // namespace solver
