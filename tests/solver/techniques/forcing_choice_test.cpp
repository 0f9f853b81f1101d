#include "explanation.h"
#include "ladder.h"
#include "ladder_finders.h"
#include "library_position.h"
#include "reference/written_branch.h"
#include "techniques/finders.h"

#include <gtest/gtest.h>

#include <algorithm>

// Which forcing step the ladder takes: a chain before any net, the fewest facts first, and
// none of a kind above the hardest the caller asks for.
namespace {

using solver::Branch;
using solver::Deduction;
using solver::Technique;

// Column 9's 5s lie in r1c9, r4c9 and r5c9; box 6's in r4c9, r5c7 and r5c9. The contradiction
// that r2c8 = 4 runs into takes fewer facts, but only as a net. The 6s of r6c2 and r6c3 are
// struck as an ALS chain would strike them, which would come first.
const char *const FivesOfBoxSix
    = ":0000:x:..4+2.3....7..8....2.81.+7..6..3....9.+98.+32....1..7....3+8..+9..45....8..9....9.."
      "5..8:512 517 521 623 527 328 129 229 529 532 541 641 242 542 445 446 646 547 449 658 662 "
      "663 665 267 567 268 781 495::";

// Every step found here is a net: no chain of any kind strikes or places a digit.
const char *const OnlyNets
    = ":0000:x:6.2.5.........3.42.....2...43..28....1....2........7..5..27...........81...68..27:"
      "116 318 819 723 527 532 533 733 337 537 338 938 339 839 547 655 359 559 659 959 662 665 "
      "166 369 569 669 969 673 378 479 381 383 683 387 ::";

// Worked out by hand: r4c9 = 5 leaves row 4 its 2 only in r4c7, which takes it from r2c7, so
// row 2 has 2 only in r2c8; r5c7 = 5 leaves r3c7 only 3, and r3c8 then only 4; r5c9 = 5
// leaves column 9 its 4 only in r2c9, a peer of r2c8. That last case runs into a
// contradiction later, but it reaches the verdict first, and is told to there.
TEST(ForcingChoice, AChainThroughTheFivesOfABoxBeforeAShorterNet)
{
    const Position position = libraryPosition(FivesOfBoxSix);
    const auto step = solver::nextStep(position.digits, position.marks);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::UnitForcingChain) << solver::describe(*step);
    EXPECT_EQ(step->units, std::vector<int> { 17 + 6 });
    EXPECT_EQ(step->eliminations, (std::vector<solver::Elimination> { { rc(2, 8), 4 } }));
    const std::vector<Branch> branches {
        { { { rc(4, 9), 5 }, Deduction { rc(4, 7), 2, 3 }, Deduction { rc(2, 8), 2, 1 } } },
        { { { rc(5, 7), 5 }, { rc(3, 7), 3 }, { rc(3, 8), 4 } } },
        { { { rc(5, 9), 5 }, Deduction { rc(2, 9), 4, 8 + 9 } } },
    };
    EXPECT_EQ(step->branches, branches);
    EXPECT_TRUE(written::checks(*step, { position.digits, position.marks }));
}

// r6c2 = 6 leaves column 2 its 2 only in r8c2, which takes the 7 from r8c2, so column 2 has 7
// only in box 1 (r1c2, r2c2, r3c2) and box 1 loses it from r2c1 and r2c3; r2c2 takes 5,
// column 6 its 6 in r5c6, and then its 7 in r1c6, which sees r2c4: row 2 has no 7 left.
// The grouped node is a chain's although r2c2 has lost its 7 on another way: only the 7 of
// column 2 outside box 1 had to go. Worked out by hand, as HoDoKu's users know it.
const char *const SevensOfColumnTwo
    = ":0000:x:6.2.5.........3.42.....2...43..28....1....2........7..5..27...........81...68..27:"
      "116 318 819 527 532 533 733 337 537 338 339 839 547 655 359 559 659 959 665 166 369 569 "
      "669 969 378 479 381 383 387 ::";

TEST(ForcingChoice, AGroupedNodeNeedsOnlyThePlacesOutsideItsBox)
{
    const Position position = libraryPosition(SevensOfColumnTwo);
    const auto step = solver::nextStep(position.digits, position.marks);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::ContradictionChain) << solver::describe(*step);
    EXPECT_EQ(step->eliminations, (std::vector<solver::Elimination> { { rc(6, 2), 6 } }));
    const std::vector<Deduction> &deductions = step->branches.front().deductions;
    const auto locked = std::find_if(deductions.begin(), deductions.end(),
        [](const Deduction &deduction) { return deduction.lockedIn >= 0; });
    ASSERT_NE(locked, deductions.end());
    EXPECT_EQ(locked->unit, 8 + 2);
    EXPECT_EQ(locked->lockedIn, 17 + 1);
    EXPECT_EQ(locked->group, (std::vector<int> { rc(1, 2), rc(2, 2), rc(3, 2) }));
    EXPECT_TRUE(written::checks(*step, { position.digits, position.marks }));
}

class ForcingLimit : public ::testing::TestWithParam<Technique>
{ };

TEST_P(ForcingLimit, NoNetWhereOnlyChainsAreAsked)
{
    const Position position = libraryPosition(OnlyNets);
    const auto net = solver::nextStep(position.digits, position.marks);
    ASSERT_TRUE(net.has_value());
    ASSERT_EQ(net->technique, Technique::ForcingNet);
    const auto step = solver::nextStep(
        position.digits, position.marks, solver::Uniqueness::Unknown, GetParam());
    EXPECT_FALSE(step.has_value()) << solver::describe(*step);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ForcingLimit,
    ::testing::Values(
        Technique::ContradictionChain, Technique::CellForcingChain, Technique::UnitForcingChain));

// Every step the finder tells within a limit: its first the ladder's hint with that limit,
// none of a harder kind; without a limit the net that r2c8 = 4 runs into is told too.
std::vector<solver::Step> toldUpTo(const Position &position, Technique hardest)
{
    std::vector<solver::Step> told;
    solver::findForcingChainUpTo(position.digits,
        solver::liveMarks(position.digits, position.marks), hardest, [&](solver::Step &&step) {
            told.push_back(std::move(step));
            return true;
        });
    return told;
}

TEST(ForcingChoice, TheFinderTellsEveryStepWithinItsLimitTheHintFirst)
{
    const Position position = libraryPosition(FivesOfBoxSix);
    for (const Technique hardest :
        { Technique::CellForcingChain, Technique::UnitForcingChain, Technique::ForcingNet }) {
        const std::vector<solver::Step> told = toldUpTo(position, hardest);
        const auto hint = solver::nextStep(
            position.digits, position.marks, solver::Uniqueness::Unknown, hardest);
        ASSERT_EQ(told.empty(), !hint.has_value());
        if (hint) {
            EXPECT_EQ(told.front(), *hint);
        }
        for (const solver::Step &step : told)
            EXPECT_LE(step.technique, hardest) << solver::describe(step);
        const bool netTold = std::any_of(told.begin(), told.end(),
            [](const solver::Step &step) { return step.technique == Technique::ForcingNet; });
        EXPECT_EQ(netTold, hardest == Technique::ForcingNet);
    }
    EXPECT_TRUE(toldUpTo(libraryPosition(OnlyNets), Technique::UnitForcingChain).empty());
}

} // namespace
