#include "step_look.h"

#include <gtest/gtest.h>

// A branch's links drawn on the board run between the nearest squares of
// their nodes; a grouped node (a digit locked in a few cells of a box on one
// line) is left by the square of its cell nearest the next node. The squares
// are worked out from the layout: digit 7 sits in a cell's bottom left square.
namespace {

constexpr int rc(int row, int col)
{
    return (row - 1) * 9 + (col - 1);
}

TEST(StepLinks, AGroupedNodeIsLinkedFromItsCellNearestTheNextNode)
{
    using solver::LinkKind;
    const solver::RunNode sevens { { rc(1, 1), rc(1, 2), rc(1, 3) }, { 7 } };
    const std::vector<solver::Run> runs {
        { { { { rc(9, 7) }, { 7 } }, { { rc(1, 7) }, { 7 } }, sevens, { { rc(2, 2) }, { 7 } } },
            { LinkKind::Weak, LinkKind::Strong, LinkKind::Weak } },
        { { sevens, { { rc(2, 3) }, { 7 } } }, { LinkKind::Weak } },
    };
    EXPECT_EQ(linksOf(runs),
        (std::vector<StepLink> { { rc(9, 7), 7, rc(1, 7), 7, false },
            { rc(1, 7), 7, rc(1, 3), 7, true }, { rc(1, 2), 7, rc(2, 2), 7, false },
            { rc(1, 3), 7, rc(2, 3), 7, false } }));
}

} // namespace
