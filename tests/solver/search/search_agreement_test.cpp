#include "generator.h"
#include "rating.h"
#include "reference/brute_force.h"
#include "reference/reference_search.h"
#include "search/random.h"
#include "search/search_builds.h"
#include "solution_count.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

// The bit-board search against the search it replaced, on every puzzle set of
// bench/data and on puzzles made from them with a given taken away or a wrong
// digit added; and against the brute force on nearly solved grids.
namespace {

using solver::Grid;
using solver::SolutionCount;

#ifdef SUDOKU_SANITIZE
constexpr std::size_t MostPerSet = 40; // a spread of each set: the sanitizers are slow
constexpr std::size_t MostVariedPerSet = 40;
constexpr int NearlySolvedGrids = 200;
#else
constexpr std::size_t MostPerSet = 1000000;
constexpr std::size_t MostVariedPerSet = 2000; // of the 17-given set, every 25th
constexpr int NearlySolvedGrids = 2000;
#endif

// A set of bench/data, a puzzle a line, or an even spread of at most MostPerSet of it.
std::vector<Grid> readSet(const std::string &name)
{
    std::ifstream file(std::string(PUZZLE_SETS) + "/" + name);
    std::vector<Grid> all;
    for (std::string line; std::getline(file, line);) {
        if (line.size() >= std::size_t(solver::CellCount) && line[0] != '#')
            all.push_back(solver::gridFromText(line.substr(0, solver::CellCount)));
    }
    const std::size_t stride = all.size() / MostPerSet + 1;
    std::vector<Grid> spread;
    for (std::size_t i = 0; i < all.size(); i += stride)
        spread.push_back(all[i]);
    return spread;
}

// The same count, the same only solution, or a first solution that completes
// the puzzle: with more than one, the two searches guess in other orders.
::testing::AssertionResult agree(const Grid &puzzle)
{
    Grid expected {}, found {};
    const SolutionCount reference = reference::searchSolutions(puzzle, &expected);
    const SolutionCount count = solver::countSolutions(puzzle, &found);
    if (count != reference)
        return ::testing::AssertionFailure() << "count " << int(count) << ", the old search "
                                             << int(reference) << ": " << solver::textOf(puzzle);
    if ((count == SolutionCount::One && found != expected)
        || (count == SolutionCount::Many && !reference::completes(found, puzzle)))
        return ::testing::AssertionFailure()
            << "solution " << solver::textOf(found) << " of " << solver::textOf(puzzle);
    return ::testing::AssertionSuccess();
}

Grid withoutFirstGiven(Grid puzzle)
{
    auto given = std::find_if(puzzle.begin(), puzzle.end(), [](std::uint8_t d) { return d != 0; });
    *given = 0;
    return puzzle;
}

// A digit the givens allow in an empty cell, other than the solution's: the
// puzzle then has no solution at all.
Grid withWrongDigit(Grid puzzle, const Grid &solution)
{
    for (int cell = 0; cell < solver::CellCount; ++cell) {
        for (int digit = 1; puzzle[cell] == 0 && digit <= 9; ++digit) {
            if (digit != solution[cell] && reference::allowed(puzzle, cell, digit)) {
                puzzle[cell] = std::uint8_t(digit);
                return puzzle;
            }
        }
    }
    return puzzle;
}

class SearchAgreement : public ::testing::TestWithParam<const char *>
{ };

TEST_P(SearchAgreement, AnswersAsTheOldSearchOnEveryPuzzleOfTheSet)
{
    const std::vector<Grid> set = readSet(GetParam());
    ASSERT_FALSE(set.empty()) << GetParam();
    const std::size_t variedStride = set.size() / MostVariedPerSet + 1;
    for (std::size_t i = 0; i < set.size(); ++i) {
        const Grid &puzzle = set[i];
        Grid solution {};
        ASSERT_EQ(solver::countSolutions(puzzle, &solution), SolutionCount::One)
            << "every published puzzle has one solution: " << solver::textOf(puzzle);
        ASSERT_TRUE(agree(puzzle));
        if (i % variedStride != 0)
            continue;
        ASSERT_TRUE(agree(withoutFirstGiven(puzzle)));
        const Grid wrong = withWrongDigit(puzzle, solution);
        ASSERT_EQ(solver::countSolutions(wrong), SolutionCount::None) << solver::textOf(wrong);
        ASSERT_TRUE(agree(wrong));
    }
}

INSTANTIATE_TEST_SUITE_P(PuzzleSets, SearchAgreement,
    ::testing::Values("tdoku_test_unique.txt", "published_hard.txt", "hard_generated.txt",
        "magictour_top1465.txt", "forum_hardest_1106.txt", "seventeen_givens.txt"),
    [](const auto &info) {
        std::string name = info.param;
        name = name.substr(0, name.find('.'));
        std::erase(name, '_');
        return name;
    });

// Solutions with cells emptied at random, and sometimes a digit changed
// among the rest or put in an emptied cell: none, one or many solutions.
TEST(SearchAgreement, CountsAsTheBruteForceOnNearlySolvedGrids)
{
    const std::vector<Grid> puzzles = readSet("tdoku_test_unique.txt");
    solver::Random random(21);
    for (int trial = 0; trial < NearlySolvedGrids; ++trial) {
        const Grid &puzzle = puzzles[trial % puzzles.size()];
        Grid grid {};
        solver::countSolutions(puzzle, &grid);
        ASSERT_TRUE(reference::completes(grid, puzzle)) << solver::textOf(puzzle);
        const int emptied = 1 + random.below(45);
        for (int k = 0; k < emptied; ++k)
            grid[random.below(solver::CellCount)] = 0;
        if (random.below(3) == 0)
            grid[random.below(solver::CellCount)] = std::uint8_t(1 + random.below(9));
        Grid solution {};
        const int expected = reference::countSolutions(grid);
        const SolutionCount count = solver::countSolutions(grid, &solution);
        ASSERT_EQ(int(count), expected) << solver::textOf(grid);
        if (expected > 0) {
            ASSERT_TRUE(reference::completes(solution, grid)) << solver::textOf(grid);
        }
    }
}

TEST(CompleteRandomly, FillsEveryEmptyCellKeepingTheDigits)
{
    const std::vector<Grid> starts = { Grid {}, readSet("published_hard.txt").back(),
        withoutFirstGiven(withoutFirstGiven(readSet("tdoku_test_unique.txt").front())) };
    for (const Grid &start : starts) {
        solver::Random random(7);
        Grid first {}, second {};
        ASSERT_TRUE(solver::completeRandomly(start, random, first));
        ASSERT_TRUE(solver::completeRandomly(start, random, second));
        EXPECT_TRUE(reference::completes(first, start)) << solver::textOf(first);
        EXPECT_TRUE(reference::completes(second, start)) << solver::textOf(second);
        if (start == Grid {}) {
            EXPECT_NE(first, second) << "the same grid twice from the empty board";
        }
    }
}

TEST(CompleteRandomly, FailsWhereThereIsNoSolution)
{
    const Grid puzzle = readSet("tdoku_test_unique.txt").front();
    Grid solution {};
    solver::countSolutions(puzzle, &solution);
    solver::Random random(7);
    Grid found {};
    EXPECT_FALSE(solver::completeRandomly(withWrongDigit(puzzle, solution), random, found));
}

// Each build of the search, the baseline one and, where this processor has
// its instructions, the wide one, whichever the program runs here.
TEST(SearchBuilds, EachAnswersAsTheOldSearch)
{
    std::vector<const solver::bits::SearchBuild *> builds { &solver::bits::baseline::Build };
    if (solver::bits::wide::supported())
        builds.push_back(&solver::bits::wide::Build);
    for (const std::string set : { "tdoku_test_unique.txt", "forum_hardest_1106.txt" }) {
        for (const Grid &puzzle : readSet(set)) {
            Grid expected {};
            ASSERT_EQ(reference::searchSolutions(puzzle, &expected), SolutionCount::One);
            const Grid fewer = withoutFirstGiven(puzzle);
            const int cell = int(std::find_if(puzzle.begin(), puzzle.end(), [](std::uint8_t digit) {
                return digit != 0;
            }) - puzzle.begin());
            const bool many = reference::searchSolutions(fewer) == SolutionCount::Many;
            for (const auto *build : builds) {
                Grid found {};
                ASSERT_EQ(build->countUpTo(puzzle, 2, nullptr, &found), 1);
                ASSERT_EQ(found, expected) << solver::textOf(puzzle);
                ASSERT_EQ(build->solvableWithout(fewer, cell, expected[cell]), many);
                ASSERT_TRUE(
                    !build->settles(puzzle) || solver::rate(puzzle) <= solver::Level::Medium)
                    << solver::textOf(puzzle);
            }
        }
    }
}

// The generator skips the logical solver on what the search's deductions
// settle: those puzzles must rate Medium at most, and every Easy one is among them.
TEST(SettlesWithoutGuessing, OnlyPuzzlesThatRateMediumAtMost)
{
    int settled = 0;
    for (std::uint64_t seed = 0; seed < std::uint64_t(NearlySolvedGrids / 10); ++seed) {
        const Grid puzzle = solver::generateMinimal(seed);
        const solver::Level level = solver::rate(puzzle);
        const bool settles = solver::settlesWithoutGuessing(puzzle);
        settled += settles;
        EXPECT_TRUE(!settles || level <= solver::Level::Medium) << solver::textOf(puzzle);
        EXPECT_TRUE(settles || level != solver::Level::Easy) << solver::textOf(puzzle);
    }
    EXPECT_GT(settled, 0);
    for (const Grid &puzzle : readSet("hard_generated.txt")) // none of them solves logically
        ASSERT_FALSE(solver::settlesWithoutGuessing(puzzle)) << solver::textOf(puzzle);
}

} // namespace
