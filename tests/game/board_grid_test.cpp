#include "board_grid.h"

#include "puzzles.h"
#include "solution_count.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using solver::Candidates;
using solver::cellAt;
using solver::digitBit;
using solver::Grid;
using solver::SolutionCount;

TEST(GridOf, ReadsTheColumnFirstBoardRowByRow)
{
    TBoard board {};
    board[2][3].Value = 7; // column 3, row 4
    board[1][6].Value = 5; // column 2, row 7
    const Grid grid = gridOf(board);
    EXPECT_EQ(grid[cellAt(3, 2)], 7);
    EXPECT_EQ(grid[cellAt(6, 1)], 5);
    EXPECT_EQ(solver::cellName(cellAt(3, 2)), "r4c3");
    EXPECT_EQ(std::count(grid.begin(), grid.end(), 0), 79);
}

TEST(GridOf, ValuesOutsideOneToNineAreEmpty)
{
    TBoard board {};
    board[2][3].Value = 10;
    board[1][6].Value = 65535;
    board[4][4].Value = 9;
    const Grid grid = gridOf(board);
    EXPECT_EQ(grid[cellAt(3, 2)], 0);
    EXPECT_EQ(grid[cellAt(6, 1)], 0);
    EXPECT_EQ(grid[cellAt(4, 4)], 9);
}

TEST(PencilMarksOf, KeepsTheFlagsThatAreOn)
{
    TBoard board {};
    board[2][3].Candidates[4] = 1;
    board[2][3].Candidates[8] = 21; // any value but 0 is on
    const Candidates marks = pencilMarksOf(board);
    EXPECT_EQ(marks[cellAt(3, 2)], digitBit(4) | digitBit(8));
}

TEST(PencilMarksOf, WithoutFlagsTakesWhatColumnRowAndBoxAllow)
{
    TBoard board {};
    board[2][0].Value = 1; // r1c3: same column as r4c3
    board[8][3].Value = 2; // r4c9: same row
    board[0][4].Value = 3; // r5c1: same box
    board[8][8].Value = 4; // r9c9: no group in common
    board[1][6].Value = 12; // counts as empty
    const Candidates marks = pencilMarksOf(board);
    const solver::DigitSet expected
        = solver::AllDigits & ~(digitBit(1) | digitBit(2) | digitBit(3));
    EXPECT_EQ(marks[cellAt(3, 2)], expected);
    EXPECT_EQ(marks[cellAt(6, 1)], solver::AllDigits); // shares no group with a digit
}

TEST(PencilMarksOf, FilledCellsHaveNone)
{
    TBoard board {};
    board[2][3].Value = 7;
    board[2][3].Candidates[5] = 1;
    EXPECT_EQ(pencilMarksOf(board)[cellAt(3, 2)], 0);
}

TEST(GridOf, ValuesAboveNineCountAsEmptyForTheSolutionCount)
{
    TBoard board {};
    const Grid solved = solver::gridFromText(puzzles::Solved);
    for (int cell = 0; cell < solver::CellCount; ++cell)
        board[solver::colOf(cell)][solver::rowOf(cell)].Value = solved[cell];
    board[1][6].Value = 10; // r7c2
    board[7][6].Value = 65535; // r7c8
    Grid solution {};
    EXPECT_EQ(solver::countSolutions(gridOf(board), &solution), SolutionCount::One);
    EXPECT_EQ(solution, solved);
    board[4][4].Value = 300; // r5c5 too: still one, as the grid is otherwise full
    board[5][3].Value = 11; // r4c6 and the deadly pattern's other corners
    board[8][3].Value = 12;
    board[5][4].Value = 13;
    board[8][4].Value = 14;
    EXPECT_EQ(solver::countSolutions(gridOf(board)), SolutionCount::Many);
}

} // namespace
