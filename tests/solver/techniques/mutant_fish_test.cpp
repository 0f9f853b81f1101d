#include "library_position.h"
#include "technique_case.h"
#include "techniques/finders.h"
#include "techniques/units.h"

#include <algorithm>
#include <optional>

// Finned mutant fish, on a position from the middle of top1465's puzzle 203, worked out by hand:
// the 3s of row 8 (r8c1, r8c6), column 2 (r3c2, r5c2, r6c2) and column 4 (r3c4, r5c4, r7c4,
// r9c4), no two groups sharing one, lie in row 3, row 5 and box 8 but for r6c2 and r8c1. Were
// neither fin 3, each cover would hold one of the three; so of the covers' other 3s (r3c3, r3c5,
// r5c1, r5c5, r7c5, r9c6) those that see both fins go: r5c1 alone (box 4 and column 1). Rows and
// columns together in the base make it neither a plain nor a Franken fish.
namespace techniques {

const char *const RowAndTwoColumns
    = ":0000:x:12.4....+9+4+5..8..+737....6..........+38.....2.45..59...6..1...4.9..7....8..96..1.."
      "2."
      ":932 833 137 537 243 443 643 943 353 653 853 953 654 271 677 281 383 384 584 385 585 685::";

INSTANTIATE_TEST_SUITE_P(MutantFish, TechniqueTable,
    ::testing::Values(TechniqueCase { "FinnedMutantSwordfish",
        [] { return libraryPosition(RowAndTwoColumns); },
        Step { Technique::FinnedMutantFish,
            { rc(3, 2), rc(3, 4), rc(5, 2), rc(5, 4), rc(6, 2), rc(7, 4), rc(8, 1), rc(8, 6),
                rc(9, 4) },
            { 3 }, { rowUnit(8), columnUnit(2), columnUnit(4), rowUnit(3), rowUnit(5), boxUnit(8) },
            std::nullopt, each({ rc(5, 1) }, { 3 }) },
        "Finned mutant fish: 3 in row 8, in column 2 and in column 4 lies only in row 3, in row 5 "
        "and in box 8 or in the fins r6c2 and r8c1, so it goes from r5c1" }),
    caseName);

} // namespace techniques

namespace techniques {
namespace {

    std::uint8_t kindsOf(std::vector<int>::const_iterator from, std::vector<int>::const_iterator to)
    {
        std::uint8_t kinds = 0;
        for (auto unit = from; unit != to; ++unit)
            kinds |= *unit < solver::FirstColumnUnit ? 1 : *unit < solver::FirstBoxUnit ? 2 : 4;
        return kinds;
    }

    bool inUnit(int cell, int unit)
    {
        const auto &units = solver::Units.ofCell[cell];
        return std::find(units.begin(), units.end(), unit) != units.end();
    }

    void expectMutantFish(const Step &step)
    {
        const auto middle = step.units.begin() + long(step.units.size() / 2);
        const std::uint8_t base = kindsOf(step.units.begin(), middle);
        const std::uint8_t cover = kindsOf(middle, step.units.end());
        EXPECT_FALSE(((base & 3) == 1 && (cover & 3) == 2) || ((base & 3) == 2 && (cover & 3) == 1))
            << solver::describe(step);
        std::vector<int> fins;
        for (int cell : step.cells)
            if (std::none_of(
                    middle, step.units.end(), [&](int unit) { return inUnit(cell, unit); }))
                fins.push_back(cell);
        EXPECT_EQ(step.technique == Technique::FinnedMutantFish, !fins.empty());
        for (const Elimination gone : step.eliminations) {
            EXPECT_EQ(std::count(step.cells.begin(), step.cells.end(), gone.cell), 0);
            EXPECT_TRUE(std::any_of(
                middle, step.units.end(), [&](int unit) { return inUnit(gone.cell, unit); }));
            for (int fin : fins) {
                const auto &peers = solver::Units.peers[fin];
                EXPECT_NE(std::find(peers.begin(), peers.end(), gone.cell), peers.end());
            }
        }
    }

} // namespace

// The hint is the first step the finder tells, and it stops when told to.
TEST(MutantFish, TellsTheHintFirstAndStopsWhenToldTo)
{
    const Position position = libraryPosition(RowAndTwoColumns);
    std::optional<Step> first;
    solver::findMutantFish(position.digits, position.marks, [&](Step &&step) {
        first = std::move(step);
        return false;
    });
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->eliminations, each({ rc(5, 1) }, { 3 }));
    int calls = 0;
    EXPECT_FALSE(solver::findMutantFish(position.digits, position.marks, [&](Step &&) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
}

// Mutant fish without fins, on a position from the middle of top95's puzzle 45, worked out by
// hand: the 8s of row 9 (r9c2, r9c6), column 3 (r5c3, r8c3) and column 4 (r5c4, r7c4) lie in
// row 5 (r5c3, r5c4), box 7 (r8c3, r9c2) and box 8 (r7c4, r9c6) alone, so the covers' other 8,
// r5c8, goes. A swordfish striking the same 8 is the hint there, so the finder is asked itself.
TEST(MutantFish, TellsTheSwordfishWithoutFinsAndSaysSo)
{
    const Position position = libraryPosition(
        ":0000:x:+14+35+8.+9..8+5+2+49..3.+976+32+1....146..+3..+6+3...9..7..+9..36....1..4.5.+46.+"
        "9."
        "+2..3..71..2..:837 541 746 549 555 157 857 864 565 765 872 775 879 888 595 696 898 899::");
    const Step expected { Technique::MutantFish,
        { rc(5, 3), rc(5, 4), rc(7, 4), rc(8, 3), rc(9, 2), rc(9, 6) }, { 8 },
        { rowUnit(9), columnUnit(3), columnUnit(4), rowUnit(5), boxUnit(7), boxUnit(8) },
        std::nullopt, each({ rc(5, 8) }, { 8 }) };
    std::optional<Step> told;
    solver::findMutantFish(position.digits, position.marks, [&](Step &&step) {
        if (step.units == expected.units)
            told = std::move(step);
        return !told;
    });
    ASSERT_TRUE(told.has_value());
    EXPECT_EQ(*told, expected);
    EXPECT_EQ(solver::describe(*told),
        "Mutant fish: 8 in row 9, in column 3 and in column 4 lies only in row 5, in box 7 and in "
        "box 8, so it goes from r5c8");
}

// Every step the finder tells is a mutant fish: rows and columns on one side, or the same lines
// on both, or boxes alone; each struck mark lies in a cover, outside the base, and sees every
// fin. Also where Franken and finned fish lie (the Franken fish's position, FinInBoxSeven there).
TEST(MutantFish, TellsOnlyMutantFishThatHold)
{
    const char *const frankenPosition
        = ":0000:x:...4.......6.8.1..7....3..4.3.5.......9.6.8...6...7.5...2...+916+6...2....98+1.."
          ".2.."
          ":317 318 618 319 321 521 441 841 748 451 365 471 374 384 784 884 486 586 886 394 495 "
          "398::";
    for (const char *line : { RowAndTwoColumns, frankenPosition }) {
        const Position position = libraryPosition(line);
        std::vector<Step> told;
        solver::findMutantFish(position.digits, position.marks, [&](Step &&step) {
            told.push_back(std::move(step));
            return true;
        });
        EXPECT_FALSE(told.empty()) << line;
        for (const Step &step : told)
            expectMutantFish(step);
    }
}

} // namespace techniques
