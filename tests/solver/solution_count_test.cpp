#include "puzzles.h"
#include "reference/brute_force.h"
#include "solution_count.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using solver::Grid;
using solver::SolutionCount;

struct CountCase
{
    std::string name;
    Grid grid;
    SolutionCount expected;
};

std::string countCaseName(const ::testing::TestParamInfo<CountCase> &info)
{
    return info.param.name;
}

SolutionCount asCount(int solutions)
{
    return solutions == 0 ? SolutionCount::None
        : solutions == 1  ? SolutionCount::One
                          : SolutionCount::Many;
}

Grid withDigit(Grid grid, int row, int col, int digit)
{
    grid[solver::cellAt(row, col)] = std::uint8_t(digit);
    return grid;
}

class SolutionCountTable : public ::testing::TestWithParam<CountCase>
{ };

TEST_P(SolutionCountTable, AgreesWithTheBruteForceCount)
{
    const CountCase &c = GetParam();
    ASSERT_EQ(asCount(reference::countSolutions(c.grid)), c.expected)
        << "the table itself is wrong";
    Grid solution {};
    EXPECT_EQ(solver::countSolutions(c.grid, &solution), c.expected);
    if (c.expected != SolutionCount::None) {
        EXPECT_TRUE(reference::completes(solution, c.grid)) << solver::textOf(solution);
    }
}

const Grid Solved = solver::gridFromText(puzzles::Solved);

INSTANTIATE_TEST_SUITE_P(Boards, SolutionCountTable,
    ::testing::Values(CountCase { "Empty", Grid {}, SolutionCount::Many },
        CountCase { "Solved", Solved, SolutionCount::One },
        CountCase { "OneSolution", solver::gridFromText(puzzles::Easy), SolutionCount::One },
        CountCase { "DeadlyPatternLeftOpen", solver::gridFromText(puzzles::DeadlyPattern),
            SolutionCount::Many },
        CountCase { "EmptyCellWithoutCandidate",
            solver::gridFromText(puzzles::EmptyCellWithoutCandidate), SolutionCount::None },
        CountCase { "ContradictionDeeperDown", solver::gridFromText(puzzles::DeepContradiction),
            SolutionCount::None },
        // 5 twice in row 7 (columns 2 and 8); the rest is empty and would have many
        CountCase {
            "RepeatedDigitInRow", withDigit(withDigit({}, 6, 1, 5), 6, 7, 5), SolutionCount::None },
        CountCase {
            "RepeatedDigitInBox", withDigit(withDigit({}, 3, 2, 4), 5, 0, 4), SolutionCount::None },
        // a solved grid with one digit changed repeats it in its row, column and box
        CountCase { "SolvedWithOneWrongDigit", withDigit(Solved, 6, 1, 1), SolutionCount::None },
        CountCase { "SolvedLessOneDigit", withDigit(Solved, 6, 1, 0), SolutionCount::One }),
    countCaseName);

TEST(SolutionCount, FindsTheOnlySolution)
{
    Grid solution {};
    ASSERT_EQ(
        solver::countSolutions(solver::gridFromText(puzzles::Easy), &solution), SolutionCount::One);
    EXPECT_EQ(solver::textOf(solution), puzzles::EasySolution);
}

// Few givens, no solution, and a proof that singles and locked candidates do
// not reach: a search that guessed on in the empty rest of the grid would take
// seconds over it.
TEST(SolutionCount, SparseGridWhoseFewGivensAllowNone)
{
    // Boxes 2 and 8 hold 1, 5 and 6 in columns 5 and 6, so box 5 must hold all
    // three in column 4, where r4c4 is a 7.
    const Grid crowded = solver::gridFromText("....15..3"
                                              "6........"
                                              "....6...."
                                              "...7....."
                                              "........."
                                              "........."
                                              "........."
                                              ".....6..7"
                                              "9.7.51...");
    EXPECT_EQ(solver::countSolutions(crowded), SolutionCount::None);
}

} // namespace
