#include "library_position.h"
#include "technique_case.h"
#include "techniques/finders.h"

#include <algorithm>

// Franken fish, on a position from the middle of a puzzle of the forum's hardest, worked out by
// hand: the 4s of row 5 (r5c2, r5c6, r5c8), row 9 (r9c6, r9c8) and box 7 (r7c2, r8c2, r8c3),
// no two groups sharing one, lie in columns 2, 6 and 8 but for r8c3. Were r8c3 not 4, each
// column would hold one of the three; so the columns' other 4s (r2c2, r4c6, r7c6, r4c8, r8c8)
// go where they see the fin too: r8c8 alone. The 4 of r4c6 is struck, as an ALS chain strikes
// it first.
namespace techniques {

const char *const FinInBoxSeven
    = ":0000:x:...4.......6.8.1..7....3..4.3.5.......9.6.8...6...7.5...2...+916+6...2....98+1...2.."
      ":317 318 618 319 321 521 441 841 446 748 451 365 471 374 384 784 884 486 586 886 394 495 "
      "398::";

INSTANTIATE_TEST_SUITE_P(FrankenFish, TechniqueTable,
    ::testing::Values(TechniqueCase { "FinnedFrankenSwordfish",
        [] { return libraryPosition(FinInBoxSeven); },
        Step { Technique::FinnedFrankenFish,
            { rc(5, 2), rc(5, 6), rc(5, 8), rc(7, 2), rc(8, 2), rc(8, 3), rc(9, 6), rc(9, 8) },
            { 4 },
            { rowUnit(5), rowUnit(9), boxUnit(7), columnUnit(2), columnUnit(6), columnUnit(8) },
            std::nullopt, each({ rc(8, 8) }, { 4 }) },
        "Finned Franken fish: 4 in row 5, in row 9 and in box 7 lies only in column 2, in column "
        "6 and in column 8 or in the fin r8c3, so it goes from r8c8" }),
    caseName);

} // namespace techniques

namespace techniques {

// The hint is the first step the finder tells, and the finder stops when told to; no step it
// tells strikes a mark of its own base.
TEST(FrankenFish, TellsTheHintFirstAndStopsWhenToldTo)
{
    const Position position = libraryPosition(FinInBoxSeven);
    std::vector<Step> told;
    solver::findFrankenFish(position.digits, position.marks, [&](Step &&step) {
        told.push_back(std::move(step));
        return true;
    });
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front().eliminations, each({ rc(8, 8) }, { 4 }));
    int calls = 0;
    EXPECT_FALSE(solver::findFrankenFish(position.digits, position.marks, [&](Step &&) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
    for (const Step &step : told)
        for (const Elimination gone : step.eliminations)
            EXPECT_EQ(std::count(step.cells.begin(), step.cells.end(), gone.cell), 0);
}

} // namespace techniques
