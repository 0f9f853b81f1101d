/*
 * Checks grid naming and text: cells are named one-based, row then column, and a grid read from 81
 * characters of text writes back exactly that text.
 */
#include "grid.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using solver::Candidates;
using solver::cellAt;
using solver::digitBit;
using solver::Grid;

TEST(CellName, CountsRowThenColumnFromOne)
{
    EXPECT_EQ(solver::cellName(0), "r1c1");
    EXPECT_EQ(solver::cellName(cellAt(3, 2)), "r4c3");
    EXPECT_EQ(solver::cellName(cellAt(6, 1)), "r7c2");
    EXPECT_EQ(solver::cellName(80), "r9c9");
}

TEST(GridText, ReadsAndWritesRowByRow)
{
    // The 8 must land in the cell that cellAt(7, 2) gives, which the test above names r8c3.
    const std::string text
        = "1................................................................8..............9";
    const Grid grid = solver::gridFromText(text);
    EXPECT_EQ(grid[0], 1);
    EXPECT_EQ(grid[cellAt(7, 2)], 8);
    EXPECT_EQ(grid[80], 9);
    EXPECT_EQ(solver::textOf(grid), text);
}

} // namespace
