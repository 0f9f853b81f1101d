#include "explanation.h"
#include "position.h"

#include <gtest/gtest.h>

// A chain in the notation solvers exchange, shown beside the step's sentence.
namespace {

using solver::Chain;
using solver::ChainNode;
using solver::LinkKind;
using solver::Step;
using solver::Technique;

TEST(Notation, WritesStrongLinksAsEqualsAndWeakOnesAsDashes)
{
    // The X-chain of the notation's usual example: 5 in r1c2 or r1c7, not both in r1c7 and
    // r3c8, in r3c8 or r3c1; so r1c1, which sees both ends, is not 5.
    Step step { Technique::ForcingNet, {}, { 5 }, {}, std::nullopt, { { rc(1, 1), 5 } } };
    step.chains.push_back(
        Chain { { ChainNode { { rc(1, 2) }, 5 }, ChainNode { { rc(1, 7) }, 5 },
                    ChainNode { { rc(3, 8) }, 5 }, ChainNode { { rc(3, 1) }, 5 } },
            { LinkKind::Strong, LinkKind::Weak, LinkKind::Strong } });
    EXPECT_EQ(solver::notation(step, {}, {}), "(5)r1c2=(5)r1c7-(5)r3c8=(5)r3c1 => r1c1<>5");
}

TEST(Notation, NamesAGroupedNodeByItsLine)
{
    Step step { Technique::ForcingNet, {}, { 3 }, {}, solver::Placement { rc(9, 9), 3 }, {} };
    step.chains.push_back(Chain {
        { ChainNode { { rc(1, 2), rc(1, 3) }, 3 }, ChainNode { { rc(4, 5), rc(6, 5) }, 3 } },
        { LinkKind::Weak } });
    EXPECT_EQ(solver::notation(step, {}, {}), "(3)r1c23-(3)r46c5 => r9c9=3");
}

TEST(Notation, IsEmptyForAStepWithoutAChain)
{
    const Step step { Technique::HiddenSingle, { rc(4, 6) }, { 7 }, { 22 },
        solver::Placement { rc(4, 6), 7 }, {} };
    EXPECT_EQ(solver::notation(step, {}, {}), "");
}

} // namespace
