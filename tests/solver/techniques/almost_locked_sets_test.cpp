#include "library_position.h"
#include "reference/written_sets.h"
#include "technique_case.h"
#include "techniques/finders.h"

// Almost locked sets, as the solving guides draw them: sets of three-digit cells, so that no
// cell of two digits makes a wing or a chain of the same step.
namespace techniques {

INSTANTIATE_TEST_SUITE_P(AlmostLockedSets, TechniqueTable,
    ::testing::Values(
        // Box 1's r1c1, r1c2, r1c3 (1 to 4) and column 3's r2c3, r5c3, r6c3 (1, 2, 5, 6): the 2s
        // of the first see r2c3, the second's only 2; the 1s of both meet only in r3c3.
        TechniqueCase { "AlsXz",
            [] {
                return Position()
                    .only(1, 1, { 1, 2, 3 })
                    .only(1, 2, { 1, 2, 4 })
                    .only(1, 3, { 1, 3, 4 })
                    .only(2, 3, { 2, 5, 6 })
                    .only(5, 3, { 1, 5, 6 })
                    .only(6, 3, { 1, 5, 6 });
            },
            Step { Technique::AlsXz, { rc(1, 1), rc(1, 2), rc(1, 3), rc(2, 3), rc(5, 3), rc(6, 3) },
                { 2, 1 }, { boxUnit(1), columnUnit(3) }, std::nullopt, each({ rc(3, 3) }, { 1 }),
                {}, {}, { { rc(1, 1), rc(1, 2), rc(1, 3) }, { rc(2, 3), rc(5, 3), rc(6, 3) } } },
            "ALS-XZ: r1c1, r1c2 and r1c3 in box 1 and r2c3, r5c3 and r6c3 in column 3 each hold "
            "one digit more than cells; every 2 of the first sees every 2 of the second, so one "
            "set holds no 2 and is locked, and 1 lies in one of them: 1 goes from r3c3" },
        // Box 1's r1c1, r1c2, r1c3 (1 to 4, 3 only in r1c1), a pivot r4c1, r5c1 (3, 5, 6) whose 3s
        // see r1c1 and whose 5s see r6c2, and column 2's r6c2, r8c2, r9c2 (1, 5, 7, 8); the 1s of
        // box 1's set and column 2's meet in r2c2 and r3c2.
        TechniqueCase { "AlsXyWing",
            [] {
                return Position()
                    .only(1, 1, { 1, 2, 3 })
                    .only(1, 2, { 1, 2, 4 })
                    .only(1, 3, { 1, 2, 4 })
                    .only(4, 1, { 3, 5, 6 })
                    .only(5, 1, { 3, 5, 6 })
                    .only(6, 2, { 1, 5, 7 })
                    .only(8, 2, { 1, 7, 8 })
                    .only(9, 2, { 1, 7, 8 });
            },
            Step { Technique::AlsXyWing,
                { rc(1, 1), rc(1, 2), rc(1, 3), rc(4, 1), rc(5, 1), rc(6, 2), rc(8, 2), rc(9, 2) },
                { 3, 5, 1 }, { boxUnit(1), columnUnit(2), boxUnit(4) }, std::nullopt,
                each({ rc(2, 2), rc(3, 2) }, { 1 }), {}, {},
                { { rc(1, 1), rc(1, 2), rc(1, 3) }, { rc(6, 2), rc(8, 2), rc(9, 2) },
                    { rc(4, 1), rc(5, 1) } } },
            "ALS-XY-wing: r1c1, r1c2 and r1c3 in box 1, r6c2, r8c2 and r9c2 in column 2 and r4c1 "
            "and r5c1 in box 4 each hold one digit more than cells; every 3 of the first sees "
            "every 3 of the third, and every 5 of the second every 5 of the third; were 1 in "
            "neither the first nor the second, the first would hold 3, the third 5, and the "
            "second would lack a digit: 1 goes from r2c2, r3c2" }),
    caseName);

} // namespace techniques

namespace techniques {

// Sue de Coq as the solving guides draw it: row 1 meets box 1 in r1c1, r1c2 and r1c3, which
// hold 1 to 6; r1c5 and r1c6 of the row hold 1, 2 and 3, r2c1 of the box 4 and 5. The row's
// side has five cells and six digits, past the largest almost locked set a hint takes.
Position sueDeCoq()
{
    return Position()
        .only(1, 1, { 1, 2, 3, 4 })
        .only(1, 2, { 3, 4, 5, 6 })
        .only(1, 3, { 1, 2, 5, 6 })
        .only(1, 5, { 1, 2, 3 })
        .only(1, 6, { 1, 2, 3 })
        .only(2, 1, { 4, 5 });
}

// The published lists hold none that nothing simpler explains: the reader's replay on this one.
TEST(SueDeCoq, ReplaysAsAReaderWould)
{
    const Position position = sueDeCoq();
    const auto step = solver::nextStep(position.digits, position.marks);
    ASSERT_TRUE(step.has_value());
    EXPECT_TRUE(written::sueDeCoqChecks(*step, { position.digits, position.marks }));
}

INSTANTIATE_TEST_SUITE_P(SueDeCoq, TechniqueTable,
    ::testing::Values(TechniqueCase { "SueDeCoq", sueDeCoq,
        [] {
            Step step { Technique::SueDeCoq,
                { rc(1, 1), rc(1, 2), rc(1, 3), rc(1, 5), rc(1, 6), rc(2, 1) },
                { 1, 2, 3, 4, 5, 6 }, { rowUnit(1), boxUnit(1) }, std::nullopt,
                each({ rc(1, 4), rc(1, 7), rc(1, 8), rc(1, 9) }, { 1, 2, 3, 6 }) };
            for (auto gone :
                each({ rc(2, 2), rc(2, 3), rc(3, 1), rc(3, 2), rc(3, 3) }, { 4, 5, 6 }))
                step.eliminations.push_back(gone);
            step.sets = { { rc(1, 1), rc(1, 2), rc(1, 3) }, { rc(1, 5), rc(1, 6) }, { rc(2, 1) } };
            return step;
        }(),
        "Sue de Coq: r1c1, r1c2 and r1c3, where row 1 meets box 1, r1c5 and r1c6 of the line and "
        "r2c1 of the box hold only 1, 2, 3, 4, 5 and 6, as many digits as cells, and the two "
        "sides share none; so the digits of r1c5 and r1c6 go from the rest of the line, those of "
        "r2c1 from the rest of the box, and the others from both (r1c4: 1, 2, 3, 6; r1c7: 1, 2, "
        "3, 6; r1c8: 1, 2, 3, 6; r1c9: 1, 2, 3, 6; r2c2: 4, 5, 6; r2c3: 4, 5, 6; r3c1: 4, 5, 6; "
        "r3c2: 4, 5, 6; r3c3: 4, 5, 6)" }),
    caseName);

} // namespace techniques

namespace techniques {

// From the middle of a puzzle of top95: row 2's r2c1 (489), r2c4 (4789), r2c5 (6789), r2c6
// (46789) and r2c7 (3489), five cells of six digits; column 5's r1c5 (1789), r3c5 (1789), r4c5
// (1389) and r6c5 (189), four of five. Their 7s all lie in box 2; the 3s, r2c7 and r4c5, are
// both seen by r4c7 alone.
const char *const FiveCellSet
    = ":0000:x:6..3.25...5.....12.2.5.....7426.5..........543.5....2728.15........4.2........7..:"
      "818 627 635 636 736 637 838 848 149 854 855 856 857 373 473 677 383 389 689 889 989 393 "
      "498 399 699 899 999 ::";

// A case HoDoKu's users know: r7c3 (269), r8c3 (2456) and r9c3 (456) where column 3 meets
// box 7, r4c3 (47) and r6c3 (457) of the column and r7c1 (67) and r7c2 (279) of the box: seven
// cells and six digits, 7 on both sides, so 7 lies once on each side; worked out by hand.
const char *const SharedSeven
    = ":0000:x:..1.....7...89..........6..26..3.......5..+9749.....+3.....1.4.5+383.............2"
      "..:414 423 723 433 533 733 434 543 843 146 846 155 855 156 856 162 762 862 863 264 664 265 "
      "465 665 765 266 666 766 168 868 169 569 869 773 783 983 691 992 793 993 198 199::";

// From the middle of a puzzle of the forum's hardest, worked out by hand: box 4's r4c2 (346),
// r5c1 (149), r6c2 (146), r6c3 (149); box 5's r4c4 (36), r4c5 (39), r4c6 (469), r6c5 (146);
// row 7's r7c5 (14), r7c7 (45); column 7's r3c7 (359), r5c7 (49), r9c7 (39). Joined by 3 (r4c2
// sees r4c4 and r4c5), 1 (r6c5 sees r7c5) and 5 (r7c7 sees r3c7); the 4s of the ends, r4c2,
// r5c1, r6c2, r6c3 and r5c7, are all seen by r5c3 alone.
const char *const FourSetChain
    = ":0000:x:39..+7.1+8.......+6....648....5.8...+7+21.7..2..562..7.+5+8.3...9.3.6.......2..+6..+"
      "257"
      "..8:721 125 328 928 938 445 645 456 956 965 171 481 881 482 882 483 184 988 497::";

INSTANTIATE_TEST_SUITE_P(LargeSets, TechniqueTable,
    ::testing::Values(
        TechniqueCase { "AlsChainOfFourSets", [] { return libraryPosition(FourSetChain); },
            Step { Technique::AlsChain,
                { rc(3, 7), rc(4, 2), rc(4, 4), rc(4, 5), rc(4, 6), rc(5, 1), rc(5, 7), rc(6, 2),
                    rc(6, 3), rc(6, 5), rc(7, 5), rc(7, 7), rc(9, 7) },
                { 3, 1, 5, 4 }, { boxUnit(4), boxUnit(5), rowUnit(7), columnUnit(7) }, std::nullopt,
                each({ rc(5, 3) }, { 4 }), {}, {},
                { { rc(4, 2), rc(5, 1), rc(6, 2), rc(6, 3) },
                    { rc(4, 4), rc(4, 5), rc(4, 6), rc(6, 5) }, { rc(7, 5), rc(7, 7) },
                    { rc(3, 7), rc(5, 7), rc(9, 7) } } },
            "ALS chain: r4c2, r5c1, r6c2 and r6c3 in box 4, then r4c4, r4c5, r4c6 and r6c5 in box "
            "5, then r7c5 and r7c7 in row 7, then r3c7, r5c7 and r9c7 in column 7 each hold one "
            "digit more than cells, and each is joined to the next by a digit whose every place "
            "in the one sees every place in the other (3, 1 and 5 in turn); were 4 in neither the "
            "first nor the last, each set but the last would hold the digit that joins it to the "
            "next, and the last, without that digit and without 4, would have too few digits: 4 "
            "goes from r5c3" },
        TechniqueCase { "AlsXzOfFiveCells", [] { return libraryPosition(FiveCellSet); },
            Step { Technique::AlsXz,
                { rc(1, 5), rc(2, 1), rc(2, 4), rc(2, 5), rc(2, 6), rc(2, 7), rc(3, 5), rc(4, 5),
                    rc(6, 5) },
                { 7, 3 }, { rowUnit(2), columnUnit(5) }, std::nullopt, each({ rc(4, 7) }, { 3 }),
                {}, {},
                { { rc(2, 1), rc(2, 4), rc(2, 5), rc(2, 6), rc(2, 7) },
                    { rc(1, 5), rc(3, 5), rc(4, 5), rc(6, 5) } } },
            "ALS-XZ: r2c1, r2c4, r2c5, r2c6 and r2c7 in row 2 and r1c5, r3c5, r4c5 and r6c5 in "
            "column 5 each hold one digit more than cells; every 7 of the first sees every 7 of "
            "the second, so one set holds no 7 and is locked, and 3 lies in one of them: 3 goes "
            "from r4c7" },
        TechniqueCase { "SueDeCoqSharingADigit", [] { return libraryPosition(SharedSeven); },
            [] {
                Step step { Technique::SueDeCoq,
                    { rc(4, 3), rc(6, 3), rc(7, 1), rc(7, 2), rc(7, 3), rc(8, 3), rc(9, 3) },
                    { 2, 4, 5, 6, 7, 9, 7 }, { columnUnit(3), boxUnit(7) }, std::nullopt,
                    { { rc(2, 3), 5 }, { rc(9, 1), 7 }, { rc(9, 2), 7 } } };
                step.sets = { { rc(7, 3), rc(8, 3), rc(9, 3) }, { rc(4, 3), rc(6, 3) },
                    { rc(7, 1), rc(7, 2) } };
                return step;
            }(),
            "Sue de Coq: r7c3, r8c3 and r9c3, where column 3 meets box 7, r4c3 and r6c3 of the "
            "line and r7c1 and r7c2 of the box hold only 2, 4, 5, 6, 7 and 9, as many digits as "
            "cells once 7, which both sides hold, is counted twice, for it may lie once on each "
            "side; so the digits of r4c3 and r6c3 go from the rest of the line, those of r7c1 "
            "and r7c2 from the rest of the box, and the others from both (r2c3: 5; r9c1: 7; "
            "r9c2: 7)" }),
    caseName);

// Each replayed as a reader would: every digit struck leaves the sets unable to be filled.
TEST(LargeSets, ReplayAsAReaderWould)
{
    for (const char *line : { FiveCellSet, SharedSeven }) {
        const Position position = libraryPosition(line);
        const auto step = solver::nextStep(position.digits, position.marks);
        ASSERT_TRUE(step.has_value());
        const written::Board board { position.digits, position.marks };
        EXPECT_TRUE(step->technique == Technique::SueDeCoq ? written::sueDeCoqChecks(*step, board)
                                                           : written::setsCheck(*step, board))
            << solver::describe(*step);
    }
}

} // namespace techniques

namespace techniques {

// The finder's first step is the hint, and it stops when told to.
TEST(AlsChain, TellsTheHintFirstAndStopsWhenToldTo)
{
    const Position position = libraryPosition(FourSetChain);
    int calls = 0;
    std::optional<Step> first;
    EXPECT_FALSE(solver::findAlsChain(position.digits, position.marks, [&](Step &&step) {
        first = std::move(step);
        return ++calls > 1;
    }));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->eliminations, each({ rc(5, 3) }, { 4 }));
}

} // namespace techniques
