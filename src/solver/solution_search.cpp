#include "solution_count.h"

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

bool completeRandomly(const Grid &start, Random &random, Grid &solution)
{
    return bits::searchSolutions(bits::boardOf(start), 1, &random, &solution) == 1;
}

} // namespace solver
