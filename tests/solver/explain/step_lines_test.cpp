#include "explain/notation_reader.h"
#include "explanation.h"
#include "position.h"

#include <gtest/gtest.h>

// Steps told as lines, worked out by hand on hand-made positions: a chain's
// notation and what it strikes; a forcing chain's premise, branches and
// verdict; a nested net's inner proof as lines of its own.
namespace {

using solver::Branch;
using solver::Clash;
using solver::Deduction;
using solver::Step;
using solver::StepLine;
using solver::Technique;

std::vector<std::string> textsOf(const std::vector<StepLine> &lines)
{
    std::vector<std::string> texts;
    for (const StepLine &line : lines)
        texts.push_back(line.text);
    return texts;
}

TEST(StepLines, AChainIsItsNotationThenWhatItStrikes)
{
    Step step { Technique::XChain, {}, { 5 }, {}, std::nullopt, { { rc(1, 1), 5 } } };
    step.chains.push_back(
        { { { { rc(1, 2) }, 5 }, { { rc(1, 7) }, 5 }, { { rc(3, 8) }, 5 }, { { rc(3, 1) }, 5 } },
            { solver::LinkKind::Strong, solver::LinkKind::Weak, solver::LinkKind::Strong } });
    EXPECT_EQ(textsOf(solver::lines(step, {}, Position::allMarks())),
        (std::vector<std::string> { "X-chain: (5)r1c2=(5)r1c7-(5)r3c8=(5)r3c1 => r1c1<>5",
            "One of its ends is true, so 5 goes from r1c1" }));
}

// r1c1 is 1 or 2. If 1, r1c5 {1,3} is 3, which sees r9c5; if 2, r9c1 {2,4} is 4,
// so r9c3 {3,4} is 3, which sees r9c5 too. Every other cell has all nine marks.
struct CellForcing
{
    Position position = Position()
                            .only(1, 1, { 1, 2 })
                            .only(1, 5, { 1, 3 })
                            .only(9, 1, { 2, 4 })
                            .only(9, 3, { 3, 4 });
    Step step { Technique::CellForcingChain, {}, { 1, 2 }, {}, std::nullopt, { { rc(9, 5), 3 } },
        {},
        { Branch { { Deduction { rc(1, 1), 1 }, Deduction { rc(1, 5), 3 } } },
            Branch { { Deduction { rc(1, 1), 2 }, Deduction { rc(9, 1), 4 },
                Deduction { rc(9, 3), 3 } } } } };
};

TEST(StepLines, AForcingChainIsItsPremiseEachBranchAndTheVerdict)
{
    const CellForcing forcing;
    EXPECT_EQ(textsOf(solver::lines(forcing.step, forcing.position.digits, forcing.position.marks)),
        (std::vector<std::string> { "Cell forcing chain: r1c1 is 1 or 2",
            "If r1c1 is 1: r1c5=3; so 3 goes from r9c5",
            "If r1c1 is 2: r9c1=4, r9c3=3; so 3 goes from r9c5",
            "So 3 goes from r9c5 in every case" }));
}

TEST(Notation, WritesEachBranchOfAForcingChainToTheVerdict)
{
    const CellForcing forcing;
    const std::string text
        = solver::notation(forcing.step, forcing.position.digits, forcing.position.marks);
    EXPECT_EQ(text,
        "(1)r1c1-(1)r1c5=(3)r1c5-(3)r9c5; "
        "(2)r1c1-(2)r9c1=(4)r9c1-(4)r9c3=(3)r9c3-(3)r9c5 => r9c5<>3");
    EXPECT_EQ(notation_reader::problemsOf(text, notation_reader::Kind::Forcing,
                  forcing.position.digits, forcing.position.marks),
        "");
}

// A digit that needs two marks struck, r9c3 {3,4,6}: a run for each, then one from both;
// r2c3 {2,6} gives the 6.
TEST(Notation, JoinsTheMarksAFactNeedsInOneNode)
{
    CellForcing forcing;
    forcing.position.only(9, 3, { 3, 4, 6 }).only(2, 3, { 2, 6 });
    Branch &second = forcing.step.branches[1];
    second.deductions.insert(second.deductions.begin() + 1, Deduction { rc(2, 3), 6 });
    const std::string text
        = solver::notation(forcing.step, forcing.position.digits, forcing.position.marks);
    EXPECT_EQ(text,
        "(1)r1c1-(1)r1c5=(3)r1c5-(3)r9c5; "
        "(2)r1c1-(2)r2c3=(6)r2c3, (2)r1c1-(2)r9c1=(4)r9c1-(4)r9c3, (6)r2c3-(6)r9c3, "
        "(46)r9c3=(3)r9c3-(3)r9c5 => r9c5<>3");
    EXPECT_EQ(notation_reader::problemsOf(text, notation_reader::Kind::Forcing,
                  forcing.position.digits, forcing.position.marks),
        "");
}

// Row 1 has 7 only in r1c1, r1c2, r1c3 and r1c7; r2c2 and r2c3 are {4,7}. If r9c7 is 7,
// row 1 has 7 only in r1c1-r1c3, a grouped node that takes the 7 from the rest of box 1:
// r2c2 is 4 and r2c3 has no digit left.
struct LockedSevens
{
    Position position = Position()
                            .strikeInRow(1, { 7 }, { rc(1, 1), rc(1, 2), rc(1, 3), rc(1, 7) })
                            .only(2, 2, { 4, 7 })
                            .only(2, 3, { 4, 7 });
    Step step { Technique::ContradictionChain, {}, { 7 }, {}, std::nullopt, { { rc(9, 7), 7 } }, {},
        { Branch { { Deduction { rc(9, 7), 7 },
                       Deduction { rc(1, 1), 7, 0, {}, 18, { rc(1, 1), rc(1, 2), rc(1, 3) } },
                       Deduction { rc(2, 2), 4 } },
            { Clash::EmptyCell, rc(2, 3) } } } };
};

TEST(Notation, WritesALockedDigitAsAGroupedNodeThatStrikesFromItsBox)
{
    const LockedSevens locked;
    const std::string text
        = solver::notation(locked.step, locked.position.digits, locked.position.marks);
    EXPECT_EQ(
        text, "(7)r9c7-(7)r1c7=(7)r1c123-(7)r2c2=(4)r2c2-(4)r2c3, (7)r1c123-(7)r2c3 => r9c7<>7");
    EXPECT_EQ(notation_reader::problemsOf(text, notation_reader::Kind::Forcing,
                  locked.position.digits, locked.position.marks),
        "");
    EXPECT_NE(notation_reader::problemsOf("(7)r9c7-(7)r1c7=(7)r1c123-(7)r2c2=(4)r2c2-(4)r2c3, "
                                          "(7)r1c12-(7)r2c3 => r9c7<>7",
                  notation_reader::Kind::Forcing, locked.position.digits, locked.position.marks),
        "")
        << "only the whole node is known true";
}

TEST(StepLines, ALockedDigitIsItsGroupedNode)
{
    const LockedSevens locked;
    EXPECT_EQ(textsOf(solver::lines(locked.step, locked.position.digits, locked.position.marks)),
        (std::vector<std::string> { "Contradiction chain: suppose r9c7 is 7",
            "If r9c7 is 7: r1c123=7, r2c2=4; so r2c3 has no digit left", "So 7 goes from r9c7" }));
}

// The reader's own rules catch what the old notation wrote.
TEST(NotationReader, RefusesASelfLinkAPathThatProvesNothingAndAFalseStrongLink)
{
    const CellForcing forcing;
    const auto problems = [&](const std::string &text, notation_reader::Kind kind) {
        return notation_reader::problemsOf(
            text, kind, forcing.position.digits, forcing.position.marks);
    };
    using notation_reader::Kind;
    EXPECT_NE(problems("(1)r3c1-(1)r3c1=(1)r3c2 => r3c3<>1", Kind::Chain), "");
    EXPECT_NE(problems("(1)r1c1-(1)r1c5=(3)r1c5-(3)r9c5 => r9c5<>3", Kind::Forcing), "")
        << "one branch of two";
    EXPECT_NE(problems("(1)r1c1-(1)r1c5=(3)r1c5-(3)r9c5; (2)r1c1-(2)r9c1=(4)r9c1-(4)r9c3 => "
                       "r9c5<>3",
                  Kind::Forcing),
        "")
        << "a branch short of the verdict";
    EXPECT_NE(problems("(3)r9c5=(3)r1c5 => r5c5<>3", Kind::Chain), "") << "3 has other places";
}

// If r1c1 is 1, r5c5 cannot be 2 (for then r5c1 is 3 and r9c1 has no digit
// left), so r5c5 is 7 and box 5 has no place left for 7.
TEST(StepLines, ANestedNetsInnerProofIsALineOfItsOwn)
{
    Branch inner { { Deduction { rc(5, 5), 2 }, Deduction { rc(5, 1), 3 } },
        { Clash::EmptyCell, rc(9, 1) } };
    Step step { Technique::NestedForcingNet, {}, { 1 }, {}, std::nullopt, { { rc(1, 1), 1 } }, {},
        { Branch { { Deduction { rc(1, 1), 1 }, Deduction { rc(5, 5), 2, -1, { inner } },
                       Deduction { rc(5, 5), 7 } },
            { Clash::NoPlace, 0, 22, 7 } } } };
    const std::vector<StepLine> lines = solver::lines(step, {}, Position::allMarks());
    EXPECT_EQ(textsOf(lines),
        (std::vector<std::string> { "Nested forcing net: suppose r1c1 is 1",
            "If r1c1 is 1: r5c5<>2 [1], r5c5=7; so box 5 has no place left for 7",
            "So 1 goes from r1c1" }));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(textsOf(lines[1].inner),
        (std::vector<std::string> { "[1] If r5c5 is 2: r5c1=3; so r9c1 has no digit left" }));
    EXPECT_TRUE(lines[0].inner.empty());
}

// A branch of 60 facts goes on over lines of at most 40 words, its ending on the last.
TEST(StepLines, ALongBranchGoesOnOverLinesOfAtMostFortyWords)
{
    Branch branch { { Deduction { rc(1, 1), 1 } }, { Clash::EmptyCell, rc(9, 9) } };
    for (int i = 0; i < 60; ++i)
        branch.deductions.push_back({ 9 + i, 1 + i % 9 });
    const Step step { Technique::ContradictionChain, {}, { 1 }, {}, std::nullopt,
        { { rc(1, 1), 1 } }, {}, { branch } };
    const std::vector<StepLine> lines = solver::lines(step, {}, Position::allMarks());
    ASSERT_EQ(lines.size(), 5u) << "the premise, three lines of the branch, the verdict";
    for (const StepLine &line : lines) {
        std::size_t words = 1 + std::count(line.text.begin(), line.text.end(), ' ');
        EXPECT_LE(words, 40u) << line.text;
    }
    EXPECT_TRUE(lines[3].text.ends_with("; so r9c9 has no digit left")) << lines[3].text;
    EXPECT_TRUE(lines[1].text.starts_with("If r1c1 is 1: r2c1=1, ")) << lines[1].text;
}

} // namespace
