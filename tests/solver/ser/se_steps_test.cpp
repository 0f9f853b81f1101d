#include "ser/se_scale.h"
#include "ser/se_steps.h"

#include <gtest/gtest.h>

#include <vector>

// SE's own conditions on its steps, where they differ from our ladder's:
// each case built by hand as digits and marks, with its control beside it.
namespace {

using solver::Candidates;
using solver::cellAt;
using solver::digitBit;
using solver::Grid;

struct HandPosition
{
    Grid digits {};
    Candidates marks = [] {
        Candidates all {};
        all.fill(solver::AllDigits);
        return all;
    }();

    void place(int cell, int digit)
    {
        digits[cell] = std::uint8_t(digit);
        marks[cell] = 0;
    }
    // The digit kept only in `kept` among `cells`.
    void keepOnly(int digit, const std::vector<int> &cells, const std::vector<int> &kept)
    {
        for (int cell : cells)
            marks[cell] &= solver::DigitSet(~digitBit(digit));
        for (int cell : kept)
            marks[cell] |= digitBit(digit);
    }
};

std::vector<int> boxOne()
{
    return { cellAt(0, 0), cellAt(0, 1), cellAt(0, 2), cellAt(1, 0), cellAt(1, 1), cellAt(1, 2),
        cellAt(2, 0), cellAt(2, 1), cellAt(2, 2) };
}

std::vector<int> allCells()
{
    std::vector<int> cells;
    for (int cell = 0; cell < solver::CellCount; ++cell)
        cells.push_back(cell);
    return cells;
}

TEST(SeSteps, DirectHiddenPairOnlyPlacesItsSingle)
{
    // Box 1: 1 and 2 only in r1c1 and r1c2, so 3, there and in r2c2 besides,
    // is left one place (r2c2) once the pair's cells lose their other digits.
    HandPosition position;
    position.keepOnly(1, boxOne(), { cellAt(0, 0), cellAt(0, 1) });
    position.keepOnly(2, boxOne(), { cellAt(0, 0), cellAt(0, 1) });
    position.keepOnly(3, boxOne(), { cellAt(0, 0), cellAt(1, 1) });
    const auto found = solver::se::findDirectHiddenSet(position.digits, position.marks, 2);
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->difficulty, solver::se::DirectHiddenPair);
    EXPECT_EQ(found->step.placement, (solver::Placement { cellAt(1, 1), 3 }));
    EXPECT_TRUE(found->step.eliminations.empty()); // SE leaves the pair's other marks on
}

// Row 1 empty in r1c1 {4,5}, r1c4 {4,5}, r1c7 {4,5,6}, and r1c8 {6,7} or filled.
HandPosition rowWithPair(bool fourthEmpty)
{
    HandPosition position;
    for (int col = 0; col < BoardSize; ++col)
        position.place(cellAt(0, col), 1 + col);
    const std::vector<std::pair<int, solver::DigitSet>> open
        = { { 0, 0x30 }, { 3, 0x30 }, { 6, 0x70 }, { 7, 0xC0 } };
    for (const auto &[col, digits] : open) {
        if (col == 7 && !fourthEmpty)
            continue;
        position.digits[cellAt(0, col)] = 0;
        position.marks[cellAt(0, col)] = digits;
    }
    return position;
}

TEST(SeSteps, NakedPairNeedsFourEmptyCellsInItsGroup)
{
    const HandPosition three = rowWithPair(false);
    EXPECT_FALSE(solver::se::findNakedSet(three.digits, three.marks, 2));
    const HandPosition four = rowWithPair(true);
    const auto found = solver::se::findNakedSet(four.digits, four.marks, 2);
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->difficulty, solver::se::NakedPair);
    const std::vector<solver::Elimination> struck = { { cellAt(0, 6), 4 }, { cellAt(0, 6), 5 } };
    EXPECT_EQ(found->step.eliminations, struck);
}

// 1 only in r1c1, r1c2, r2c1, r2c2 and r5c1, placed in `placed` cells elsewhere.
HandPosition xWingOfOne(int placed)
{
    HandPosition position;
    position.keepOnly(
        1, allCells(), { cellAt(0, 0), cellAt(0, 1), cellAt(1, 0), cellAt(1, 1), cellAt(4, 0) });
    const int elsewhere[]
        = { cellAt(3, 3), cellAt(5, 4), cellAt(6, 5), cellAt(7, 6), cellAt(8, 7), cellAt(2, 8) };
    for (int k = 0; k < placed; ++k)
        position.place(elsewhere[k], 1);
    return position;
}

TEST(SeSteps, FishOnlyForADigitPlacedFewEnoughTimes)
{
    // An X-wing is SE's only while the digit is placed at most five times.
    const HandPosition six = xWingOfOne(6);
    EXPECT_FALSE(solver::se::findFish(six.digits, six.marks, 2));
    const HandPosition five = xWingOfOne(5);
    const auto found = solver::se::findFish(five.digits, five.marks, 2);
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->difficulty, solver::se::XWing);
    EXPECT_EQ(found->step.eliminations, (std::vector<solver::Elimination> { { cellAt(4, 0), 1 } }));
}

// r1c1 and r1c2 {1,2,3}, seen both by r2c1 {1,2} and, with `second`, r2c2 {1,3}.
HandPosition alignedPair(bool second)
{
    HandPosition position;
    position.marks[cellAt(0, 0)] = 0x0E;
    position.marks[cellAt(0, 1)] = 0x0E;
    position.marks[cellAt(1, 0)] = 0x06;
    if (second)
        position.marks[cellAt(1, 1)] = 0x0A;
    return position;
}

TEST(SeSteps, AlignedPairExclusionNeedsTwoBivalueCellsSeeingBoth)
{
    // 1 in r1c1 leaves r1c2 only 2 (which r2c1 {1,2} forbids) or 3 (r2c2 {1,3}), and
    // 1 is the same row's; so neither cell keeps its 1.
    const HandPosition both = alignedPair(true);
    const auto found = solver::se::findAlignedPairExclusion(both.digits, both.marks);
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->difficulty, solver::se::AlignedPairExclusion);
    const std::vector<solver::Elimination> struck = { { cellAt(0, 0), 1 }, { cellAt(0, 1), 1 } };
    EXPECT_EQ(found->step.eliminations, struck);
    const HandPosition one = alignedPair(false);
    EXPECT_FALSE(solver::se::findAlignedPairExclusion(one.digits, one.marks));
}

} // namespace
