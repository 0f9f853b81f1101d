/*
 * Passes each whole-grid question to one of two builds of the bit-board search, chosen once by
 * what the processor supports. Each public answer is then a single call through that build's
 * function pointers, with the limit and randomness each answer needs.
 */
#include "solution_count.h"

#include "search/search_builds.h"

namespace solver {

namespace bits {

    bool wide::supported()
    {
        return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi")
            && __builtin_cpu_supports("bmi2");
    }

    const SearchBuild &searchBuild()
    {
        // A function-local static reference, so the processor is checked on the first call only
        // and every later call gets the same build.
        static const SearchBuild &chosen = wide::supported() ? wide::Build : baseline::Build;
        return chosen;
    }

} // namespace bits

SolutionCount countSolutions(const Grid &grid, Grid *solution)
{
    // A limit of two is enough to tell none, one and many apart without counting any further
    // solutions.
    switch (bits::searchBuild().countUpTo(grid, 2, nullptr, solution)) {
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
    return bits::searchBuild().solvableWithout(grid, cell, digit);
}

bool settlesWithoutGuessing(const Grid &grid)
{
    return bits::searchBuild().settles(grid);
}

bool completeRandomly(const Grid &start, Random &random, Grid &solution)
{
    return bits::searchBuild().countUpTo(start, 1, &random, &solution) == 1;
}

} // namespace solver
