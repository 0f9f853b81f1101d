/*
 * Tests the text shown beside a step. notation() writes each chain as bracketed digits and cells,
 * joining nodes with "=" for strong links and "-" for weak ones. After " => " it writes the
 * verdict, either an elimination as cell<>digit or a placement as cell=digit. nudge() names the
 * technique and one place to look, or a digit for some techniques. The last test solves AI
 * Escargot step by step until the first branching step, then checks that step's chains and
 * eliminations against the puzzle's only solution.
 */
#include "explanation.h"
#include "ladder.h"
#include "position.h"
#include "solution_count.h"
#include "written_branch.h"

#include <gtest/gtest.h>

// What the window shows of a step beside its sentence: the chain in the
// notation solvers exchange, and the nudge that names only the technique
// and where to look.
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
    // Four nodes need three links: a chain holds one link fewer than it has nodes.
    step.chains.push_back(
        Chain { { ChainNode { { rc(1, 2) }, 5 }, ChainNode { { rc(1, 7) }, 5 },
                    ChainNode { { rc(3, 8) }, 5 }, ChainNode { { rc(3, 1) }, 5 } },
            { LinkKind::Strong, LinkKind::Weak, LinkKind::Strong } });
    // The elimination of 5 from r1c1 is written after the arrow as r1c1<>5.
    EXPECT_EQ(solver::notation(step), "(5)r1c2=(5)r1c7-(5)r3c8=(5)r3c1 => r1c1<>5");
}

TEST(Notation, NamesAGroupedNodeByItsLine)
{
    // The placement of 3 in r9c9 becomes the verdict r9c9=3.
    Step step { Technique::ForcingNet, {}, { 3 }, {}, solver::Placement { rc(9, 9), 3 }, {} };
    step.chains.push_back(Chain {
        { ChainNode { { rc(1, 2), rc(1, 3) }, 3 }, ChainNode { { rc(4, 5), rc(6, 5) }, 3 } },
        { LinkKind::Weak } });
    // Cells sharing a row are written as one row with the columns run together, so r1c2 and r1c3
    // become r1c23. Cells sharing a column get the same treatment, so r4c5 and r6c5 become r46c5.
    EXPECT_EQ(solver::notation(step), "(3)r1c23-(3)r46c5 => r9c9=3");
}

TEST(Notation, IsEmptyForAStepWithoutAChain)
{
    const Step step { Technique::HiddenSingle, { rc(4, 6) }, { 7 }, { 22 },
        solver::Placement { rc(4, 6), 7 }, {} };
    // A step with no chains gets an empty notation, not just a bare verdict.
    EXPECT_EQ(solver::notation(step), "");
}

struct NudgeCase
{
    const char *name;
    Step step;
    const char *nudge;
};

class NudgeTable : public ::testing::TestWithParam<NudgeCase>
{ };

TEST_P(NudgeTable, NamesTheTechniqueAndWhereToLookOnly)
{
    EXPECT_EQ(solver::nudge(GetParam().step), GetParam().nudge);
}

// Units count rows as 0 to 8, columns as 9 to 17 and boxes as 18 to 26. So the hidden single's
// unit 22 and its cell r4c6 both lie in box 5, and the naked pair's unit 0 is row 1. The naked
// single has no unit and is placed by its cell r2c8 in box 3. The X-wing and the empty rectangle
// are named by their digit alone.
INSTANTIATE_TEST_SUITE_P(Steps, NudgeTable,
    ::testing::Values(NudgeCase { "HiddenSingle",
                          { Technique::HiddenSingle, { rc(4, 6) }, { 7 }, { 22 },
                              solver::Placement { rc(4, 6), 7 }, {} },
                          "Look for a hidden single in box 5" },
        NudgeCase { "NakedSingle",
            { Technique::NakedSingle, { rc(2, 8) }, { 3 }, {}, solver::Placement { rc(2, 8), 3 },
                {} },
            "Look for a naked single in box 3" },
        NudgeCase { "Pointing",
            { Technique::Pointing, { rc(2, 1), rc(2, 3) }, { 5 }, { 18, 1 }, std::nullopt,
                { { rc(2, 4), 5 } } },
            "Look for pointing candidates in box 1" },
        NudgeCase { "NakedPair",
            { Technique::NakedPair, { rc(1, 2), rc(1, 5) }, { 3, 8 }, { 0 }, std::nullopt,
                { { rc(1, 7), 3 } } },
            "Look for a naked pair in row 1" },
        NudgeCase { "XWing",
            { Technique::XWing, {}, { 6 }, { 1, 6, 11, 16 }, std::nullopt, { { rc(4, 3), 6 } } },
            "Look for an X-wing on the 6s" },
        NudgeCase { "XyWing",
            { Technique::XyWing, { rc(5, 5), rc(2, 5), rc(5, 1) }, { 2, 1, 3 }, {}, std::nullopt,
                { { rc(2, 1), 3 } } },
            "Look for an XY-wing in box 5" },
        NudgeCase { "EmptyRectangle",
            { Technique::EmptyRectangle, { rc(1, 8), rc(4, 5), rc(5, 4) }, { 5 }, { 22 },
                std::nullopt, { { rc(1, 5), 5 } } },
            "Look for an empty rectangle on the 5s" },
        NudgeCase { "UniqueRectangleType2",
            { Technique::UniqueRectangleType2, { rc(1, 1), rc(1, 4), rc(2, 1), rc(2, 4) }, { 3, 7 },
                {}, std::nullopt, { { rc(2, 2), 9 } } },
            "Look for a unique rectangle type 2 in box 1" },
        NudgeCase { "SueDeCoq",
            { Technique::SueDeCoq, { rc(1, 1), rc(1, 2), rc(1, 5), rc(2, 1) }, { 1, 2, 3, 4 },
                { 0, 18 }, std::nullopt, { { rc(1, 7), 1 } } },
            "Look for a Sue de Coq in box 1" }),
    [](const auto &info) { return std::string(info.param.name); });

// AI Escargot after its first few steps needs a forcing chain or net: each branch replays
// on the position as singles and the step agrees with the only solution.
TEST(ForcingChain, AiEscargotsFirstHardStepReplaysAndIsTrue)
{
    const solver::Grid escargot = solver::gridFromText(
        "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..");
    solver::Grid solution {};
    // Requires a unique solution, so the solution can serve as a judge of every elimination below.
    ASSERT_EQ(solver::countSolutions(escargot, &solution), solver::SolutionCount::One);
    solver::Grid digits = escargot;
    solver::Candidates marks = solver::candidatesOf(digits);
    std::optional<Step> step;
    // Applies steps while they have no branches. The loop stops at the first step that branches,
    // or when nextStep finds nothing.
    while ((step = solver::nextStep(digits, marks)) && step->branches.empty())
        solver::apply(*step, digits, marks);
    // If no branching step is ever reached, the remaining checks are meaningless.
    ASSERT_TRUE(step.has_value());
    // Relies on Technique's order: every technique from ContradictionChain onward sorts after it.
    EXPECT_GE(step->technique, Technique::ContradictionChain);
    EXPECT_TRUE(written::checks(*step, { digits, marks })) << solver::describe(*step);
    // One chain is written for each branch.
    EXPECT_EQ(step->chains.size(), step->branches.size());
    for (const Chain &chain : step->chains)
        EXPECT_EQ(chain.links.size() + 1, chain.nodes.size());
    for (const solver::Elimination &gone : step->eliminations)
        EXPECT_NE(solution[gone.cell], gone.digit) << solver::describe(*step);
    EXPECT_NE(solver::notation(*step).find(" => "), std::string::npos);
}

} // namespace
