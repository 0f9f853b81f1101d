#include "generator.h"
#include "ladder.h"
#include "position.h"
#include "rating.h"

#include <gtest/gtest.h>

namespace {

using solver::digitBit;
using solver::Technique;

TEST(NextStep, FindsNothingWhenEveryMarkIsOn)
{
    const Position position;
    EXPECT_FALSE(solver::nextStep(position.digits, position.marks).has_value());
}

TEST(NextStep, MarksRuledOutByAPlacedDigitCountAsOff)
{
    // r4c7 shows 3 and 5, but 5 is placed in r4c1, so 3 is all that is left
    const Position position = Position().row(4, "5........").only(4, 7, { 3, 5 });
    const auto step = solver::nextStep(position.digits, position.marks);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::NakedSingle);
    EXPECT_EQ(step->placement, (solver::Placement { rc(4, 7), 3 }));
}

TEST(NextStep, AnEliminationMustRemoveAMarkThatIsOn)
{
    // the pair of r1c2 and r1c5 has nothing left to remove from row 1
    const Position position = Position()
                                  .only(1, 2, { 3, 8 })
                                  .only(1, 5, { 3, 8 })
                                  .strikeInRow(1, { 3, 8 }, { rc(1, 2), rc(1, 5) });
    EXPECT_FALSE(solver::nextStep(position.digits, position.marks).has_value());
}

TEST(NextStep, AFullHouseMustAgreeWithTheMarks)
{
    // row 9 misses only 4, but r9c1 has 4 struck off; the naked single does not apply either
    // (the position has no solution, so a forcing net may still strike a digit elsewhere)
    Position position = Position().row(9, ".12356789");
    position.marks[rc(9, 1)] = 0;
    const auto step = solver::nextStep(position.digits, position.marks);
    EXPECT_FALSE(step && step->placement && step->placement->cell == rc(9, 1));
}

// The fish of two rows and fins: with a sashimi X-wing all there is, a caller that asks for
// nothing past the finned X-wing gets no step of the row below it.
TEST(NextStep, NoStepOfARowPastTheHardestAsked)
{
    const Position position = Position()
                                  .strikeInRow(2, { 5 }, { rc(2, 3), rc(2, 7) })
                                  .strikeInRow(8, { 5 }, { rc(8, 3), rc(8, 8), rc(8, 9) });
    const auto sashimi = solver::nextStep(position.digits, position.marks);
    ASSERT_TRUE(sashimi.has_value());
    ASSERT_EQ(sashimi->technique, Technique::SashimiXWing);
    EXPECT_FALSE(solver::nextStep(
        position.digits, position.marks, solver::Uniqueness::Unknown, Technique::FinnedXWing)
                     .has_value());
}

TEST(Apply, APlacementStrikesItsDigitFromThePeersOnly)
{
    Position position;
    const solver::Step step { Technique::NakedSingle, { rc(7, 2) }, { 5 }, {},
        solver::Placement { rc(7, 2), 5 }, {} };
    solver::apply(step, position.digits, position.marks);
    EXPECT_EQ(position.digits[rc(7, 2)], 5);
    EXPECT_EQ(position.marks[rc(7, 2)], 0);
    for (int cell = 0; cell < solver::CellCount; ++cell) {
        if (cell == rc(7, 2))
            continue;
        const bool peer
            = solver::rowOf(cell) == 6 || solver::colOf(cell) == 1 || solver::boxOf(cell) == 6;
        EXPECT_EQ((position.marks[cell] & digitBit(5)) == 0, peer) << solver::cellName(cell);
        EXPECT_EQ(position.marks[cell] | digitBit(5), solver::AllDigits);
    }
}

TEST(Apply, EliminationsStrikeTheirMarks)
{
    Position position;
    const solver::Step step { Technique::Pointing, {}, { 5 }, {}, std::nullopt,
        { { rc(2, 4), 5 }, { rc(2, 7), 5 }, { rc(2, 7), 6 } } };
    solver::apply(step, position.digits, position.marks);
    EXPECT_EQ(position.marks[rc(2, 4)], solver::AllDigits & ~digitBit(5));
    EXPECT_EQ(position.marks[rc(2, 7)], solver::AllDigits & ~(digitBit(5) | digitBit(6)));
    EXPECT_EQ(position.marks[rc(4, 2)], solver::AllDigits);
    EXPECT_EQ(position.digits, solver::Grid {});
}

TEST(Rating, EachTechniqueBelongsToItsLevel)
{
    using solver::Level;
    const std::pair<Technique, Level> table[] = { { Technique::FullHouse, Level::Easy },
        { Technique::HiddenSingle, Level::Easy }, { Technique::NakedSingle, Level::Easy },
        { Technique::Pointing, Level::Medium }, { Technique::Claiming, Level::Medium },
        { Technique::NakedPair, Level::Medium }, { Technique::HiddenPair, Level::Medium },
        { Technique::NakedTriple, Level::Hard }, { Technique::HiddenTriple, Level::Hard },
        { Technique::NakedQuad, Level::Hard }, { Technique::HiddenQuad, Level::Hard },
        { Technique::XWing, Level::Hard }, { Technique::Swordfish, Level::Hard },
        { Technique::XyWing, Level::Hard }, { Technique::XyzWing, Level::Hard },
        { Technique::Jellyfish, Level::VeryHard }, { Technique::FinnedXWing, Level::VeryHard },
        { Technique::SashimiJellyfish, Level::VeryHard },
        { Technique::EmptyRectangle, Level::VeryHard },
        { Technique::UniqueRectangleType2, Level::VeryHard },
        { Technique::HiddenUniqueRectangle, Level::VeryHard },
        { Technique::ContinuousNiceLoop, Level::VeryHard },
        { Technique::GroupedNiceLoop, Level::VeryHard }, { Technique::AlsXz, Level::VeryHard },
        { Technique::SueDeCoq, Level::VeryHard }, { Technique::ContradictionChain, Level::Extreme },
        { Technique::CellForcingChain, Level::Extreme },
        { Technique::UnitForcingChain, Level::Extreme },
        { Technique::ForcingNet, Level::Extreme } };
    for (const auto &[technique, level] : table)
        EXPECT_EQ(solver::levelOf(technique), level) << int(technique);
}

// AI Escargot is known to need forcing chains or nets.
TEST(Rating, AiEscargotIsExtreme)
{
    const solver::Grid escargot = solver::gridFromText(
        "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..");
    EXPECT_EQ(solver::rate(escargot), solver::Level::Extreme);
}

// A ceiling spares the search above it and changes nothing at or below it.
TEST(Rating, ACeilingStopsAboveItAndKeepsTheRatingUpToIt)
{
    using solver::Level;
    const solver::Grid hard = solver::generate(Level::Hard, 7);
    const solver::Rating full = solver::rateInDetail(hard, solver::Uniqueness::Known);
    ASSERT_EQ(full.level, Level::Hard);
    const solver::Rating atLevel
        = solver::rateInDetail(hard, solver::Uniqueness::Known, Level::Hard);
    EXPECT_TRUE(atLevel.solvedLogically);
    EXPECT_EQ(atLevel.hardest, full.hardest);
    EXPECT_EQ(atLevel.steps, full.steps);
    EXPECT_FALSE(
        solver::rateInDetail(hard, solver::Uniqueness::Known, Level::Medium).solvedLogically);
}

} // namespace
