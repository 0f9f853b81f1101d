#include "generator.h"

#include "random.h"
#include "solution_count.h"

#include <numeric>

namespace solver {
namespace {

    // Removal orders tried on one complete grid before drawing another: a new
    // order is cheaper than a new grid and still gives a different puzzle.
    constexpr int OrdersPerGrid = 8;

    Grid randomSolution(Random &random)
    {
        Grid solution {};
        completeRandomly(Grid {}, random, solution);
        return solution;
    }

} // namespace

Grid removeGivens(const Grid &solution, Random &random)
{
    std::array<std::uint8_t, CellCount> order;
    std::iota(order.begin(), order.end(), std::uint8_t(0));
    random.shuffle(order);
    // Once a given cannot go, it never can: fewer givens only allow more solutions.
    Grid puzzle = solution;
    for (int cell : order) {
        const std::uint8_t given = puzzle[cell];
        puzzle[cell] = 0;
        if (countSolutions(puzzle) != SolutionCount::One)
            puzzle[cell] = given;
    }
    return puzzle;
}

Grid generateMinimal(std::uint64_t seed)
{
    Random random(seed);
    return removeGivens(randomSolution(random), random);
}

Grid generate(Level level, std::uint64_t seed)
{
    Random random(seed);
    for (;;) {
        const Grid solution = randomSolution(random);
        for (int order = 0; order < OrdersPerGrid; ++order) {
            const Grid puzzle = removeGivens(solution, random);
            // Never one the hints cannot explain to its end.
            const Rating rating = rateInDetail(puzzle, Uniqueness::Known);
            if (rating.level == level && rating.solvedLogically)
                return puzzle;
        }
    }
}

} // namespace solver
