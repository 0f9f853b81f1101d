#include "library_position.h"
#include "reference/written_sets.h"
#include "technique_case.h"
#include "techniques/finders.h"

// Sets joined as HoDoKu joins them, in positions where it has a set and the ladder once gave a
// contradiction chain: two sets joined by two digits, and ALS chains whose sets apart in the
// chain share a cell.
namespace techniques {

// r5c4 (169) and r5c6 (169) in box 5; column 5's r1c5 (346), r2c5 (345), r4c5 (1359), r6c5
// (13569) and r8c5 (456). Their 1s and their 9s all lie in box 5, so each set holds one of
// them; box 5's set keeps its 6, which leaves r5c2 (1246) and r5c8 (12679). HoDoKu: "A=r5c46
// {169}, B=r12468c5 {134569}, X=1,9 => r5c28<>6".
const char *const TwoJoiningDigits
    = ":0000:x:......+5.9.+91...6...5..7..4....4.7.8...3.8...5.8...2...+178.2..5..39...1..6...."
      "....:115 645 164 664 964 469 477 379 481 395 495 595 496 497 499::";

// r5c9 (37); r5c7 (47), joined by 7 in row 5; column 7's r1c7 (156), r2c7 (456), r4c7 (1246),
// r6c7 (126), joined by 4; column 9's r2c9 (356), r5c9, r8c9 (67), joined by 5 in box 3. The
// last holds r5c9 too, the first: its 3s and the first's leave r4c9 and r6c9, as HoDoKu's
// chain through r8c9 and r9c8 does.
const char *const ChainBackToItsStart
    = ":0000:x:.47.2....8....1.+7..3...+79.2.....5...6..81..5.....4.....7.+1..3.4...9.+4.1.4..2"
      "7+38..:111 618 319 519 922 524 624 525 625 634 535 941 645 747 348 948 749 253 953 257 9"
      "59 961 767 769 673 875 589::";

// Box 7's r7c1 (237), r7c2 (2356), r8c3 (35), r9c3 (236); box 9's r7c8 (367), r7c9 (267),
// r8c7 (369), r9c7 (2369), joined by 7 in row 7; row 5's r5c3 (46), r5c5 (14), r5c7 (469),
// joined by 9 in column 7; row 8's r8c3 and r8c5 (135), joined by 1 in column 5. The 3s of
// the ends, r8c3 in both, leave r8c1 and r8c2.
const char *const ChainSharingACell
    = ":0000:x:......7....71+89...68+9.7......8.6.1..5..3...2.........3..1.9.8.......2..4.4...."
      ".5.:514 516 118 318 418 618 119 219 519 619 221 322 434 536 544 262 772 582 683 584 388 "
      "391::";

INSTANTIATE_TEST_SUITE_P(AlsLinks, TechniqueTable,
    ::testing::Values(
        TechniqueCase { "DoublyLinkedAlsXz", [] { return libraryPosition(TwoJoiningDigits); },
            Step { Technique::DoublyLinkedAlsXz,
                { rc(1, 5), rc(2, 5), rc(4, 5), rc(5, 4), rc(5, 6), rc(6, 5), rc(8, 5) }, { 1, 9 },
                { boxUnit(5), columnUnit(5) }, std::nullopt, each({ rc(5, 2), rc(5, 8) }, { 6 }),
                {}, {},
                { { rc(5, 4), rc(5, 6) }, { rc(1, 5), rc(2, 5), rc(4, 5), rc(6, 5), rc(8, 5) } } },
            "Doubly linked ALS-XZ: r5c4 and r5c6 in box 5 and r1c5, r2c5, r4c5, r6c5 and r8c5 in "
            "column 5 each hold one digit more than cells; every 1 of the first sees every 1 of "
            "the second, and every 9 every 9; a set holding both would leave the other short of "
            "two digits, so each holds one of 1 and 9 and all its other digits (r5c2: 6; r5c8: "
            "6)" },
        TechniqueCase { "AlsChainBackToItsStart",
            [] { return libraryPosition(ChainBackToItsStart); },
            Step { Technique::AlsChain,
                { rc(1, 7), rc(2, 7), rc(2, 9), rc(4, 7), rc(5, 7), rc(5, 9), rc(6, 7), rc(8, 9) },
                { 7, 4, 5, 3 }, { boxUnit(6), boxUnit(6), columnUnit(7), columnUnit(9) },
                std::nullopt, each({ rc(4, 9), rc(6, 9) }, { 3 }), {}, {},
                { { rc(5, 9) }, { rc(5, 7) }, { rc(1, 7), rc(2, 7), rc(4, 7), rc(6, 7) },
                    { rc(2, 9), rc(5, 9), rc(8, 9) } } },
            "ALS chain: r5c9 in box 6, then r5c7 in box 6, then r1c7, r2c7, r4c7 and r6c7 in "
            "column 7, then r2c9, r5c9 and r8c9 in column 9 each hold one digit more than cells, "
            "and each is joined to the next by a digit whose every place in the one sees every "
            "place in the other (7, 4 and 5 in turn); were 3 in neither the first nor the last, "
            "each set but the last would hold the digit that joins it to the next, and the "
            "last, without that digit and without 3, would have too few digits: 3 goes from "
            "r4c9, r6c9" },
        TechniqueCase { "AlsChainSharingACell", [] { return libraryPosition(ChainSharingACell); },
            Step { Technique::AlsChain,
                { rc(5, 3), rc(5, 5), rc(5, 7), rc(7, 1), rc(7, 2), rc(7, 8), rc(7, 9), rc(8, 3),
                    rc(8, 5), rc(8, 7), rc(9, 3), rc(9, 7) },
                { 7, 9, 1, 3 }, { boxUnit(7), boxUnit(9), rowUnit(5), rowUnit(8) }, std::nullopt,
                each({ rc(8, 1), rc(8, 2) }, { 3 }), {}, {},
                { { rc(7, 1), rc(7, 2), rc(8, 3), rc(9, 3) },
                    { rc(7, 8), rc(7, 9), rc(8, 7), rc(9, 7) }, { rc(5, 3), rc(5, 5), rc(5, 7) },
                    { rc(8, 3), rc(8, 5) } } },
            "ALS chain: r7c1, r7c2, r8c3 and r9c3 in box 7, then r7c8, r7c9, r8c7 and r9c7 in box "
            "9, then r5c3, r5c5 and r5c7 in row 5, then r8c3 and r8c5 in row 8 each hold one "
            "digit more than cells, and each is joined to the next by a digit whose every place "
            "in the one sees every place in the other (7, 9 and 1 in turn); were 3 in neither the "
            "first nor the last, each set but the last would hold the digit that joins it to the "
            "next, and the last, without that digit and without 3, would have too few digits: 3 "
            "goes from r8c1, r8c2" }),
    caseName);

// Each replayed as a reader would: every mark struck, placed, locks the sets one after
// another until one is left short.
TEST(AlsLinks, ReplayAsAReaderWould)
{
    for (const char *line : { TwoJoiningDigits, ChainBackToItsStart, ChainSharingACell }) {
        const Position position = libraryPosition(line);
        const auto step = solver::nextStep(position.digits, position.marks);
        ASSERT_TRUE(step.has_value());
        EXPECT_TRUE(written::setsCheck(*step, { position.digits, position.marks }))
            << solver::describe(*step);
    }
}

} // namespace techniques
