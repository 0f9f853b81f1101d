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

// A cluster of a colouring is drawn as one: all its links at once, each cell of colour A
// tinted as a chain's node reached by a weak link, each of colour B as one reached by a strong
// link, whatever link reached it. The cluster: r1c1=r1c5 (row 1), r1c5=r4c5 (column 5),
// r4c5=r4c8 (row 4): A r1c1, r4c5, B r1c5, r4c8.
TEST(StepLinks, AColouringShowsItsWholeClusterInItsTwoColours)
{
    using solver::LinkKind;
    const auto link = [](int from, int to) {
        return solver::Chain { { { { from }, 7 }, { { to }, 7 } }, { LinkKind::Strong } };
    };
    solver::Step step { solver::Technique::SimpleColouringTrap,
        { rc(1, 1), rc(1, 5), rc(4, 5), rc(4, 8) }, { 7 }, {}, std::nullopt, { { rc(4, 1), 7 } } };
    step.chains = { link(rc(1, 1), rc(1, 5)), link(rc(4, 5), rc(1, 5)), link(rc(4, 5), rc(4, 8)) };
    const auto runs = solver::runsOf(step, {}, {});
    ASSERT_EQ(runs.size(), std::size_t(1));
    EXPECT_EQ(linksOf(runs.front()),
        (std::vector<StepLink> { { rc(1, 1), 7, rc(1, 5), 7, true },
            { rc(4, 5), 7, rc(1, 5), 7, true }, { rc(4, 5), 7, rc(4, 8), 7, true } }));
    for (const auto &[cell, tint] :
        { std::pair { rc(1, 1), NodeTint::Weak }, { rc(4, 5), NodeTint::Weak },
            { rc(1, 5), NodeTint::Strong }, { rc(4, 8), NodeTint::Strong } }) {
        const StepLook look = stepLookOf(step, cell);
        EXPECT_EQ(look.nodes[7], tint) << cell;
        EXPECT_TRUE(look.pattern) << cell;
    }
    EXPECT_TRUE(stepLookOf(step, rc(4, 1)).struck[7]);
    EXPECT_EQ(solver::notation(step, {}, {}), "");
}

} // namespace
