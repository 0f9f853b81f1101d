#include "explanation.h"
#include "ladder.h"
#include "ladder_finders.h"
#include "library_position.h"
#include "reference/written_branch.h"
#include "techniques/finders.h"

#include <gtest/gtest.h>

#include <algorithm>

// Which forcing step the ladder takes: a chain before any net, a placement that two cases or
// more reach before a strike, the fewest facts first, and none of a kind above the hardest the
// caller asks for.
namespace {

using solver::Branch;
using solver::Deduction;
using solver::Technique;

// Column 9's 5s lie in r1c9, r4c9 and r5c9; box 6's in r4c9, r5c7 and r5c9. HoDoKu's verity
// over the 5s of column 9 takes eight facts here; a contradiction takes five, through two
// grouped nodes. The contradiction that r2c8 = 4 runs into takes fewer, but only as a net.
// An ALS chain strikes the 6s of r6c2 and r6c3 first.
const char *const FivesOfBoxSixAsFound
    = ":0000:x:..4+2.3....7..8....2.81.+7..6..3....9.+98.+32....1..7....3+8..+9..45....8..9....9.."
      "5..8:512 517 521 623 527 328 129 229 529 532 541 641 242 542 445 446 646 547 449 658 665 "
      "267 567 268 781 495::";

// The same, those 6s struck as the ALS chain strikes them, and the 1 and 7 of r5c9 as two
// more, of sets that share cells, strike them.
const char *const FivesOfBoxSix
    = ":0000:x:..4+2.3....7..8....2.81.+7..6..3....9.+98.+32....1..7....3+8..+9..45....8..9....9.."
      "5..8:512 517 521 623 527 328 129 229 529 532 541 641 242 542 445 446 646 547 449 658 159 "
      "759 662 663 665 267 567 268 781 495::";

// Every step found here is a net: no chain of any kind strikes or places a digit.
const char *const OnlyNets
    = ":0000:x:...4.67....71....+6....7..15.94.6.5.+1.......98..5.1.6..3..+6.+1........2.6...6.4.1."
      ".:211 811 318 219 221 821 921 831 332 237 356 364 366 979 487::";

// A digit locked where a group meets a box: the group's places of it that a fact left.
Deduction locked(int unit, int digit, int lockedIn, std::vector<int> group)
{
    Deduction deduction { group.front(), digit, unit };
    deduction.lockedIn = lockedIn;
    deduction.group = std::move(group);
    return deduction;
}

// The next step is a contradiction chain striking `struck`, by the one branch given.
// The forcing search's first step, asked of it alone: on some of these positions a set or a
// longer chain comes first in the ladder.
void expectContradiction(const char *library, solver::Elimination struck, const Branch &branch)
{
    const Position position = libraryPosition(library);
    std::optional<solver::Step> step;
    solver::findForcingChain(position.digits, position.marks, [&](solver::Step &&found) {
        step = std::move(found);
        return false;
    });
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->technique, Technique::ContradictionChain) << solver::describe(*step);
    EXPECT_EQ(step->eliminations, std::vector<solver::Elimination> { struck });
    EXPECT_EQ(step->branches, std::vector<Branch> { branch });
    EXPECT_TRUE(written::checks(*step, { position.digits, position.marks }));
}

// Worked out by hand: r6c3 = 6 leaves row 6 its 2 only in r6c2; that takes column 2's 2 from
// r9c2, so row 9 has 2 only in r9c7 and r9c8, both in box 9, which loses it from r7c9 and r8c9;
// column 9 has 2 only in r4c9, which loses its 5, so row 4 has 5 only in r4c4 and r4c5, both
// in box 5, which loses it from r6c5. Row 6 then has no place for 5: r6c2 and r6c3 are taken.
TEST(ForcingChoice, AChainThroughGroupedNodesBeforeAShorterNet)
{
    const Branch branch { { { rc(6, 3), 6 }, Deduction { rc(6, 2), 2, 5 },
                              locked(8, 2, 17 + 9, { rc(9, 7), rc(9, 8) }),
                              Deduction { rc(4, 9), 2, 8 + 9 },
                              locked(3, 5, 17 + 5, { rc(4, 4), rc(4, 5) }) },
        { solver::Clash::NoPlace, 0, 5, 5 } };
    expectContradiction(FivesOfBoxSixAsFound, { rc(6, 3), 6 }, branch);
}

// HoDoKu's contradiction in column 1, worked out again by hand. r8c9 = 5 takes column 7's 5
// from r8c7 and r9c7, leaving it r4c7 and r6c7, both in box 6: box 6 loses it from r5c8 and
// r5c9, though r8c9 took r5c9's first, so row 5 has it only in r5c2 and r5c3, both in box 4,
// which loses it from r4c1 and r6c1. Row 2 has 5 only in r2c2 and r2c3 once r2c9 has lost
// it, so box 1 loses it from r3c1; r8c1 sees r8c9. Column 1 then has no place for 5.
const char *const FivesOfColumnOne
    = ":0000:x:...+45.7+8.4....9.3..8....4......1..9.7....23....6....2...85.......1.6....9....4.."
      "3:122 223 527 331 138 539 639 442 543 847 452 462 867 779 979 789 889 989::";

TEST(ForcingChoice, AChainGoesOnFromMarksThatAnotherFactTookFirst)
{
    const Branch branch { { { rc(8, 9), 5 }, locked(1, 5, 17 + 1, { rc(2, 2), rc(2, 3) }),
                              locked(8 + 7, 5, 17 + 6, { rc(4, 7), rc(6, 7) }),
                              locked(4, 5, 17 + 4, { rc(5, 2), rc(5, 3) }) },
        { solver::Clash::NoPlace, 0, 8 + 1, 5 } };
    expectContradiction(FivesOfColumnOne, { rc(8, 9), 5 }, branch);
}

// Worked out by hand: r7c3 = 2 takes row 7's 2 from r7c7, r7c8 and r7c9, so box 9 has it only
// in column 9 (r7c9, r8c9, r9c9: the node holds r7c9 though r7c3 took it too), which loses it
// from r1c9; r1c9 keeps only 6, which leaves r1c3. Column 3 has 8 only in r2c3 once r7c3 has
// lost it, so column 3 has no place for 6. ALS chains of five sets come first here: the forcing
// search alone is asked.
const char *const TwosOfBoxNine
    = ":0000:x:...198.........71.2.1...4...1...6...8..47.6.16.7..1..31..5......3..1.86...4...19.:"
      "311 511 512 612 519 421 422 625 326 229 529 632 732 539 943 248 548 249 549 949 962 268 "
      "568 375 376::";

TEST(ForcingChoice, AGroupedNodeHoldsThePlacesTheFactTakesToo)
{
    const Branch branch { { { rc(7, 3), 2 }, Deduction { rc(2, 3), 8, 8 + 3 },
                              locked(17 + 9, 2, 8 + 9, { rc(7, 9), rc(8, 9), rc(9, 9) }),
                              { rc(1, 9), 6 } },
        { solver::Clash::NoPlace, 0, 8 + 3, 6 } };
    expectContradiction(TwosOfBoxNine, { rc(7, 3), 2 }, branch);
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

// top1465's position of the group forcing chain over column 7's 8s that strikes r6c5's 8 in
// seven facts (forcing_sentence_test). Worked out by hand: box 2 has 5 only in r1c6 and r3c5,
// and r3c5 holds 1, 5 and 8. If 1 or 8, box 2 has 5 only in r1c6. If 5, column 6 has 5 only
// in r9c6, which loses its 8, so column 6 has 8 only in box 5; row 3's 5 leaves r3c8, so
// column 8 has it only in box 6, r6c9 keeps only 6, r6c7 only 8 and r5c6 only 6, and row 5
// has no place left for 8. So r1c6 is 5, and the placement comes first though it takes more
// facts: it strikes a 5 from every peer of r1c6.
const char *const FivesOfBoxTwo
    = ":0000:x:....2..48....64.1...4..73.....5.2471...7....92.74..........3....8....5...69....."
      "3:935 238 651 653 365 966 868 274 175 975 877 185 985 686 195 895::";

TEST(ForcingChoice, APlacementThatTwoCasesReachBeforeAStrikeOfFewerFacts)
{
    const Position position = libraryPosition(FivesOfBoxTwo);
    std::vector<solver::Step> told;
    solver::findForcingChain(position.digits, position.marks, [&](solver::Step &&step) {
        told.push_back(std::move(step));
        return true;
    });
    ASSERT_FALSE(told.empty());
    const solver::Step &first = told.front();
    EXPECT_EQ(first.technique, Technique::CellForcingChain) << solver::describe(first);
    EXPECT_EQ(first.placement, (solver::Placement { rc(1, 6), 5 }));
    ASSERT_EQ(first.branches.size(), 3u);
    std::vector<int> assumed, contradicted;
    for (const Branch &branch : first.branches) {
        EXPECT_EQ(branch.deductions.front().cell, rc(3, 5));
        assumed.push_back(branch.deductions.front().digit);
        if (branch.contradiction.kind != solver::Clash::None)
            contradicted.push_back(branch.deductions.front().digit);
    }
    EXPECT_EQ(assumed, (std::vector<int> { 1, 5, 8 }));
    EXPECT_EQ(contradicted, std::vector<int> { 5 });
    EXPECT_EQ(first.branches[1].contradiction,
        (solver::Contradiction { solver::Clash::NoPlace, 0, 4, 8 }));
    EXPECT_TRUE(written::checks(first, { position.digits, position.marks }));
    const auto strike = std::find_if(told.begin(), told.end(), [](const solver::Step &step) {
        return step.technique == Technique::UnitForcingChain
            && step.units == std::vector<int> { 8 + 7 }
        && step.eliminations == std::vector<solver::Elimination> { { rc(6, 5), 8 } };
    });
    ASSERT_NE(strike, told.end());
    const auto factsOf = [](const solver::Step &step) {
        std::size_t facts = 0;
        for (const Branch &branch : step.branches)
            facts += branch.deductions.size();
        return facts;
    };
    EXPECT_EQ(factsOf(*strike), 7u);
    EXPECT_LT(factsOf(*strike), factsOf(first));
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
