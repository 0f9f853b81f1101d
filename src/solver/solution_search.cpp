/*
 * Chooses one of two search implementations once, by what the running CPU supports, and forwards
 * each public search function to it.
 */
#include "solution_count.h"

#include "search_flavours.h"

namespace solver {

namespace bits {

    bool wide::supported()
    {
        // GCC/Clang builtin that checks the CPU the program runs on.
        return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi")
            && __builtin_cpu_supports("bmi2");
    }

    const SearchFlavour &searchFlavour()
    {
        // A function-local static is initialised once, on first call, even with several threads.
        static const SearchFlavour &chosen = wide::supported() ? wide::Flavour : baseline::Flavour;
        return chosen;
    }

} // namespace bits

SolutionCount countSolutions(const Grid &grid, Grid *solution)
{
    // Counting stops at two, so Many means two or more solutions.
    switch (bits::searchFlavour().countUpTo(grid, 2, nullptr, solution)) {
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
    return bits::searchFlavour().solvableWithout(grid, cell, digit);
}

bool settlesWithoutGuessing(const Grid &grid)
{
    return bits::searchFlavour().settles(grid);
}

bool completeRandomly(const Grid &start, Random &random, Grid &solution)
{
    // A limit of one with a random source yields the first completion found.
    return bits::searchFlavour().countUpTo(start, 1, &random, &solution) == 1;
}

} // namespace solver
