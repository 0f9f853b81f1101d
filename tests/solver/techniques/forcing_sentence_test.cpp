#include "library_position.h"
#include "reference/written_branch.h"
#include "technique_case.h"
#include "techniques/finders.h"

// Forcing chains whose premise has several cases, each case named in the sentence as the
// premise names it: a digit of the cell, or a cell of the group. Positions taken down from
// the published hard lists where the ladder came to one, in the library format; the step is
// the forcing finder's, since sets found since may come before it in the ladder.
namespace techniques {

using solver::Chain;
using solver::ChainNode;
using solver::LinkKind;

// A forcing chain's branch as a chain: from the assumption, weak and strong links in turn.
Chain weakFirst(std::initializer_list<ChainNode> nodes)
{
    Chain chain { nodes, {} };
    for (std::size_t i = 1; i < chain.nodes.size(); ++i)
        chain.links.push_back(i % 2 == 1 ? LinkKind::Weak : LinkKind::Strong);
    return chain;
}

// top95: r9c3 holds 1, 4 and 9, and r9c9 loses its 1 whichever it is. Of the 2s of box 3,
// one fact takes two at once (r3c7 and r3c9, a grouped node).
Position cellForcingChain()
{
    return libraryPosition(
        ":0000:x:....7.94..7..9...53....5.7..874..1..463.8.........7.8.8..7.....7......28.5.268...:"
        "213 613 219 223 623 626 627 132 232 233 633 135 637 241 346 946 649 557 164 364 165 265 "
        "267 567 269 369 473 973 375 176 377 477 378 578 379 182 983 184 385 585 186 387 399 "
        "999::");
}

// top1465: column 7 holds 8 only in r5c7, r6c7 and r9c7, and r6c5 loses its 8 wherever it is.
Position unitForcingChain()
{
    return libraryPosition(
        ":0000:x:....2..48....64.1...4..73.....5.2471...7....92.74..........3....8....5...69....."
        "3:935 238 651 653 365 966 868 274 175 975 877 185 985 686 195 895::");
}

// The forcing finder's first step of the technique, from the case's group, that strikes what
// the case strikes: the
// first the finder tells of all, unless a placement comes before it (see forcing_choice_test).
std::optional<Step> forcingStepLike(const Position &position, const Step &like)
{
    std::optional<Step> first;
    solver::findForcingChain(position.digits, position.marks, [&](Step &&step) {
        if (step.technique != like.technique || step.units != like.units
            || step.eliminations != like.eliminations)
            return true;
        first = std::move(step);
        return false;
    });
    return first;
}

class ForcingTable : public ::testing::TestWithParam<TechniqueCase>
{ };

TEST_P(ForcingTable, IsFoundAndSaysSo)
{
    const std::optional<Step> step = forcingStepLike(GetParam().position(), GetParam().expected);
    ASSERT_TRUE(step.has_value());
    expectStepOfCase(*step, GetParam());
}

INSTANTIATE_TEST_SUITE_P(ForcingChains, ForcingTable,
    ::testing::Values(
        // 1: r9c9 sees r9c3. 4: column 3's 4 leaves r2c3, so row 2 has it only in r2c6; r3c5
        // keeps only 2, which takes row 3's 2 from r3c7 and r3c9, so box 3 has it only in r2c7;
        // r5c7 keeps only 7, so column 9 has 7 only in r9c9. 9: r9c1 keeps only 1.
        TechniqueCase { "CellForcingChain", cellForcingChain,
            Step { Technique::CellForcingChain,
                { rc(2, 6), rc(2, 7), rc(3, 5), rc(5, 7), rc(9, 1), rc(9, 3), rc(9, 9) },
                { 1, 4, 9 }, {}, std::nullopt, each({ rc(9, 9) }, { 1 }),
                { weakFirst({ { { rc(9, 3) }, 1 }, { { rc(9, 9) }, 1 } }),
                    weakFirst({ { { rc(9, 3) }, 4 }, { { rc(2, 3) }, 4 }, { { rc(2, 6) }, 4 },
                        { { rc(3, 5) }, 4 }, { { rc(3, 5) }, 2 }, { { rc(3, 7), rc(3, 9) }, 2 },
                        { { rc(2, 7) }, 2 }, { { rc(5, 7) }, 2 }, { { rc(5, 7) }, 7 },
                        { { rc(5, 9) }, 7 }, { { rc(9, 9) }, 7 }, { { rc(9, 9) }, 1 } }),
                    weakFirst({ { { rc(9, 3) }, 9 }, { { rc(9, 1) }, 9 }, { { rc(9, 1) }, 1 },
                        { { rc(9, 9) }, 1 } }) } },
            "Cell forcing chain: r9c3 is 1, 4 or 9; if 1, that alone does it; if 4, row 2 has 4 "
            "only at r2c6, r3c5 can only be 2, box 3 has 2 only at r2c7, r5c7 can only be 7 and "
            "column 9 has 7 only at r9c9; if 9, r9c1 can only be 1; so 1 goes from r9c9 in every "
            "case" },
        // r5c7: r5c7 loses its 2, so row 5 has 2 only in r5c8; r9c8 keeps only 8, which leaves
        // column 6 its 8 only in r5c6 and r6c6, both in box 5 (a grouped node). r6c7: r6c5 is
        // in row 6. r9c7: column 6 again, at once.
        TechniqueCase { "UnitForcingChain", unitForcingChain,
            Step { Technique::UnitForcingChain,
                { rc(5, 6), rc(5, 7), rc(5, 8), rc(6, 6), rc(6, 7), rc(9, 7), rc(9, 8) }, { 8 },
                { columnUnit(7) }, std::nullopt, each({ rc(6, 5) }, { 8 }),
                { weakFirst({ { { rc(5, 7) }, 8 }, { { rc(5, 7) }, 2 }, { { rc(5, 8) }, 2 },
                      { { rc(9, 8) }, 2 }, { { rc(9, 8) }, 8 }, { { rc(9, 6) }, 8 },
                      { { rc(5, 6), rc(6, 6) }, 8 }, { { rc(6, 5) }, 8 } }),
                    weakFirst({ { { rc(6, 7) }, 8 }, { { rc(6, 5) }, 8 } }),
                    weakFirst({ { { rc(9, 7) }, 8 }, { { rc(9, 6) }, 8 },
                        { { rc(5, 6), rc(6, 6) }, 8 }, { { rc(6, 5) }, 8 } }) } },
            "Group forcing chain: in column 7, 8 is in r5c7, r6c7 or r9c7; if r5c7, row 5 has 2 "
            "only at r5c8, r9c8 can only be 8 and column 6 has 8 only in r5c6 and r6c6, so box 5 "
            "has it nowhere else; if r6c7, that alone does it; if r9c7, column 6 has 8 only in "
            "r5c6 and r6c6, so box 5 has it nowhere else; so 8 goes from r6c5 in every case" }),
    caseName);

// The grouped node of the unit's last case, replayed as a reader would: column 6 has 8 only
// in box 5 once r9c6 has lost it, so box 5's other cells lose it.
TEST(ForcingChains, AGroupedNodeReplaysAsAReaderWould)
{
    const Position position = unitForcingChain();
    const auto step = forcingStepLike(position,
        Step { Technique::UnitForcingChain, {}, {}, { columnUnit(7) }, std::nullopt,
            each({ rc(6, 5) }, { 8 }) });
    ASSERT_TRUE(step.has_value());
    ASSERT_FALSE(step->branches.empty());
    const solver::Deduction &locked = step->branches.back().deductions.at(1);
    EXPECT_EQ(locked.unit, columnUnit(6));
    EXPECT_EQ(locked.lockedIn, boxUnit(5));
    EXPECT_EQ(locked.group, (std::vector<int> { rc(5, 6), rc(6, 6) }));
    EXPECT_TRUE(written::checks(*step, { position.digits, position.marks }));
}

} // namespace techniques
