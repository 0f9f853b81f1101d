/*
 * Checks the generator and the logical solver as properties over many seeded puzzles. The first
 * two tests share one list of minimal puzzles, each made once and solved by the reference search.
 * They check that each puzzle has one solution and needs every given, and that each solver step
 * agrees with that solution. The other tests make their own puzzles to check that every level
 * occurs, that level-targeted and emptied-first generation stay minimal, and that a seed fixes the
 * puzzle.
 */
#include "explanation.h"
#include "generator.h"
#include "ladder.h"
#include "rating.h"
#include "reference/brute_force.h"
#include "reference/reference_search.h"
#include "reference/singles_reference.h"
#include "solution_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

// Properties over many generated puzzles with fixed seeds. SOLVER_PUZZLES
// sets how many (more for a longer run).
namespace {

using solver::Grid;
using solver::Level;
using solver::SolutionCount;

// Reads the environment on every call; unset gives 40 under sanitizers and 1000 otherwise, and
// text that std::atoi cannot read gives 0, so no puzzles at all.
int puzzleCount()
{
    const char *text = std::getenv("SOLVER_PUZZLES");
#ifdef SUDOKU_SANITIZE
    constexpr int Default = 40;
#else
    constexpr int Default = 1000;
#endif
    return text != nullptr ? std::atoi(text) : Default;
}

struct Generated
{
    std::uint64_t seed;
    Grid puzzle;
    Grid solution;
};

// The puzzles, made once for every property, with their solutions.
const std::vector<Generated> &generated()
{
    // A function-local static set by an immediately invoked lambda, so generation and the
    // reference search run once, on the first call, and every later caller gets the same list.
    static const std::vector<Generated> puzzles = [] {
        std::vector<Generated> made;
        // Seeds run from 0 to one less than the count, and puzzleCount is read again on each pass
        // of the loop.
        for (int seed = 0; seed < puzzleCount(); ++seed) {
            Generated g { std::uint64_t(seed), solver::generateMinimal(std::uint64_t(seed)), {} };
            // Only the out pointer is used here, to fill g.solution; the returned count is checked
            // in the first test instead.
            reference::searchSolutions(g.puzzle, &g.solution);
            made.push_back(g);
        }
        return made;
    }();
    return puzzles;
}

// Prefix for failure messages, so a failing case can be made again from its seed and read from its
// text.
std::string seedOf(const Generated &g)
{
    return "seed " + std::to_string(g.seed) + ": " + solver::textOf(g.puzzle);
}

TEST(Generator, PuzzlesHaveOneSolutionAndAreMinimal)
{
    for (const Generated &g : generated()) {
        ASSERT_EQ(reference::searchSolutions(g.puzzle), SolutionCount::One) << seedOf(g);
        ASSERT_TRUE(reference::completes(g.solution, g.puzzle)) << seedOf(g);
        // Minimality: blanking any single given must leave many solutions; if blanking one still
        // left One, that given would be redundant.
        for (int cell = 0; cell < solver::CellCount; ++cell) {
            if (g.puzzle[cell] == 0)
                continue;
            Grid fewer = g.puzzle;
            fewer[cell] = 0;
            ASSERT_EQ(reference::searchSolutions(fewer), SolutionCount::Many)
                << seedOf(g) << " keeps a given it does not need at " << solver::cellName(cell);
        }
    }
}

// Walks the logical solver to its end, checking every step against the solution.
TEST(LogicalSolver, EveryStepIsSoundAndEveryPuzzleGetsSolved)
{
    for (const Generated &g : generated()) {
        Grid digits = g.puzzle;
        solver::Candidates marks = solver::candidatesOf(digits);
        // nextStep gives an empty optional when no technique applies, which ends the walk; the
        // check after the loop tells a stall from a solved grid.
        while (const auto step = solver::nextStep(digits, marks)) {
            if (step->placement) {
                ASSERT_EQ(step->placement->digit, g.solution[step->placement->cell])
                    << seedOf(g) << ": " << solver::describe(*step);
            }
            for (const solver::Elimination &gone : step->eliminations) {
                ASSERT_NE(gone.digit, g.solution[gone.cell])
                    << seedOf(g) << ": " << solver::describe(*step);
            }
            // A step with no placement must alter the marks, or the loop would find the same step
            // again and never end.
            const solver::Candidates before = marks;
            solver::apply(*step, digits, marks);
            ASSERT_TRUE(step->placement || marks != before)
                << seedOf(g) << ": a step that changes nothing: " << solver::describe(*step);
        }
        EXPECT_EQ(digits, g.solution) << seedOf(g) << " left unsolved";
    }
}

// Extreme is the rarest: its first puzzle comes after a few hundred seeds, more than the
// sanitizers' share of the puzzles above, so the levels are counted over seeds of their own.
TEST(Generator, EveryLevelOccursAmongThePuzzles)
{
    // Indexed by int(Level), which the loops treat as 0 to 4; the search stops at the first seed
    // after which no count is zero, or after 1000 seeds.
    int counts[5] = {};
    for (int seed = 0; seed < 1000 && std::count(std::begin(counts), std::end(counts), 0) > 0;
         ++seed)
        ++counts[int(solver::rate(solver::generateMinimal(std::uint64_t(seed))))];
    for (int level = 0; level < 5; ++level)
        EXPECT_GT(counts[level], 0) << "level " << level;
}

class GenerateLevel : public ::testing::TestWithParam<Level>
{ };

TEST_P(GenerateLevel, GivesAMinimalPuzzleOfThatLevelTheSameForTheSameSeed)
{
#ifdef SUDOKU_SANITIZE
    const auto seeds = { 1u };
#else
    const auto seeds = { 1u, 2u, 3u };
#endif
    for (std::uint64_t seed : seeds) {
        const Grid puzzle = solver::generate(GetParam(), seed);
        // Singles alone solve an Easy puzzle and no other.
        EXPECT_EQ(reference::solvesWithSingles(puzzle), GetParam() == Level::Easy)
            << solver::textOf(puzzle);
        EXPECT_EQ(reference::searchSolutions(puzzle), SolutionCount::One);
        for (int cell = 0; cell < solver::CellCount; ++cell) {
            Grid fewer = puzzle;
            fewer[cell] = 0;
            // Empty cells pass through the first half of the condition instead of being skipped.
            EXPECT_TRUE(
                puzzle[cell] == 0 || reference::searchSolutions(fewer) == SolutionCount::Many)
                << solver::textOf(puzzle) << " without " << solver::cellName(cell);
        }
        EXPECT_EQ(solver::generate(GetParam(), seed), puzzle);
        // A seed 100 higher must give a different puzzle, so the seed really steers the output.
        EXPECT_NE(solver::generate(GetParam(), seed + 100), puzzle);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, GenerateLevel,
    ::testing::Values(Level::Easy, Level::Medium, Level::Hard, Level::VeryHard, Level::Extreme));

// Cells emptied first stay empty when the solution allows: a row, whose digits follow from
// their columns, and every place of a digit, each the one digit its row misses. The puzzle
// is still minimal with one solution.
struct EmptiedFirstCase
{
    const char *name;
    solver::EmptiedFirst emptiedFirst;
};

class EmptiedFirstTable : public ::testing::TestWithParam<EmptiedFirstCase>
{ };

TEST_P(EmptiedFirstTable, StayEmptyAndThePuzzleIsMinimal)
{
    const auto &emptiedFirst = GetParam().emptiedFirst;
    for (std::uint64_t seed : { 1u, 2u, 3u }) {
        const Grid puzzle = solver::generateMinimal(seed, emptiedFirst);
        Grid solution {};
        ASSERT_EQ(reference::searchSolutions(puzzle, &solution), SolutionCount::One);
        for (int cell = 0; cell < solver::CellCount; ++cell) {
            // A cell that the predicate picks, given its solution digit, must be empty in the
            // puzzle; for Row4 that is every cell with cell / 9 == 3, the fourth row.
            EXPECT_FALSE(emptiedFirst(cell, solution[cell]) && puzzle[cell] != 0)
                << solver::textOf(puzzle) << " keeps " << solver::cellName(cell);
            Grid fewer = puzzle;
            fewer[cell] = 0;
            EXPECT_TRUE(
                puzzle[cell] == 0 || reference::searchSolutions(fewer) == SolutionCount::Many)
                << solver::textOf(puzzle) << " without " << solver::cellName(cell);
        }
        EXPECT_EQ(solver::generateMinimal(seed, emptiedFirst), puzzle);
    }
}

// The third argument names each instance after its name field, giving Row4 and EveryFive.
INSTANTIATE_TEST_SUITE_P(Generator, EmptiedFirstTable,
    ::testing::Values(EmptiedFirstCase { "Row4", [](int cell, int) { return cell / 9 == 3; } },
        EmptiedFirstCase { "EveryFive", [](int, int digit) { return digit == 5; } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Generator, TheSameSeedGivesTheSamePuzzle)
{
    EXPECT_EQ(solver::generateMinimal(42), solver::generateMinimal(42));
    EXPECT_NE(solver::generateMinimal(42), solver::generateMinimal(43));
}

} // namespace
