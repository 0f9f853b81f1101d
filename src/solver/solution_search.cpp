#include "solution_count.h"

#include "bit_propagation.h"
#include "bit_search.h"

namespace solver {

SolutionCount countSolutions(const Grid &grid, Grid *solution)
{
    switch (bits::searchSolutions(bits::boardOf(grid), 2, nullptr, solution)) {
    case 0:
        return SolutionCount::None;
    case 1:
        return SolutionCount::One;
    default:
        return SolutionCount::Many;
    }
}

bool solvableWithout(const Grid &grid, int cell, int digit)
{
    bits::BitBoard board = bits::boardOf(grid);
    bits::ruleOut(board, cell, digit - 1);
    return bits::searchSolutions(board, 1, nullptr, nullptr) == 1;
}

bool settlesWithoutGuessing(const Grid &grid)
{
    bits::BitBoard board = bits::boardOf(grid);
    return bits::propagate(board) && (board.open[0] | board.open[1] | board.open[2]) == 0;
}

bool completeRandomly(const Grid &start, Random &random, Grid &solution)
{
    return bits::searchSolutions(bits::boardOf(start), 1, &random, &solution) == 1;
}

} // namespace solver
