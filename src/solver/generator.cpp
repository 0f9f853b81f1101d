#include "generator.h"

#include "search/random.h"
#include "solution_count.h"

#include <algorithm>
#include <array>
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

    // Givens removed in the order while the solution stays the only one. A
    // puzzle made to rate Easy is given up (false) once singles, pointing and
    // claiming no longer solve it: fewer givens never make it easier.
    bool removeInOrder(Grid &puzzle, const std::array<std::uint8_t, CellCount> &order, bool forEasy)
    {
        int tests = 0;
        for (int cell : order) {
            const std::uint8_t given = puzzle[cell];
            puzzle[cell] = 0;
            // Once a given cannot go, it never can: fewer givens only allow more solutions.
            if (solvableWithout(puzzle, cell, given))
                puzzle[cell] = given;
            else if (forEasy && ++tests % 4 == 0 && !settlesWithoutGuessing(puzzle))
                return false;
        }
        return true;
    }

    std::array<std::uint8_t, CellCount> removalOrder(Random &random)
    {
        std::array<std::uint8_t, CellCount> order;
        std::iota(order.begin(), order.end(), std::uint8_t(0));
        random.shuffle(order);
        return order;
    }

    // The puzzle rates `level`; the search's own deductions rule most puzzles
    // out of the levels above Medium before the logical solver need run.
    bool ratesAs(const Grid &puzzle, Level level)
    {
        if (level > Level::Medium && settlesWithoutGuessing(puzzle))
            return false;
        // Never one the hints cannot explain to its end; no search for a step
        // above the level, which would rule the puzzle out anyway.
        const Rating rating = rateInDetail(puzzle, Uniqueness::Known, level);
        return rating.level == level && rating.solvedLogically;
    }

} // namespace

Grid removeGivens(const Grid &solution, Random &random)
{
    Grid puzzle = solution;
    removeInOrder(puzzle, removalOrder(random), false);
    return puzzle;
}

Grid generateMinimal(std::uint64_t seed)
{
    Random random(seed);
    return removeGivens(randomSolution(random), random);
}

Grid generateMinimal(std::uint64_t seed, const EmptiedFirst &emptiedFirst)
{
    Random random(seed);
    Grid puzzle = randomSolution(random);
    auto order = removalOrder(random);
    std::stable_partition(
        order.begin(), order.end(), [&](int cell) { return emptiedFirst(cell, puzzle[cell]); });
    removeInOrder(puzzle, order, false);
    return puzzle;
}

Grid generate(Level level, std::uint64_t seed)
{
    const std::atomic<bool> never = false;
    return *generate(level, seed, never);
}

std::optional<Grid> generate(Level level, std::uint64_t seed, const std::atomic<bool> &cancelled)
{
    Random random(seed);
    for (;;) {
        const Grid solution = randomSolution(random);
        for (int order = 0; order < OrdersPerGrid; ++order) {
            if (cancelled.load(std::memory_order_relaxed))
                return std::nullopt;
            Grid puzzle = solution;
            const bool forEasy = level == Level::Easy;
            if (removeInOrder(puzzle, removalOrder(random), forEasy) && ratesAs(puzzle, level))
                return puzzle;
        }
    }
}

} // namespace solver
