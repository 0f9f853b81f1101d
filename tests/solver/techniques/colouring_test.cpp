#include "library_position.h"
#include "technique_case.h"
#include "techniques/finders.h"

// Simple colouring and multi-colouring, on positions from the middle of published puzzles,
// worked out by hand. A cluster is a digit's marks joined by strong links (the only two places
// of the digit in a group); its colours alternate along the links, so one colour holds the
// digit and the other does not.
namespace techniques {

using solver::Chain;
using solver::LinkKind;

// The links a cluster was coloured by, each from its colour-A (or C) cell to its colour-B (or
// D) one, as the finder reached them: breadth first from the cluster's first cell, each cell's
// row, column and box in turn.
std::vector<Chain> colourLinks(int digit, std::initializer_list<std::pair<int, int>> links)
{
    std::vector<Chain> chains;
    for (const auto &[from, to] : links)
        chains.push_back({ { { { from }, digit }, { { to }, digit } }, { LinkKind::Strong } });
    return chains;
}

// The 7s of top1465: rows 1 and 9, columns 3 and 9 and box 7 hold two each, a cluster of six;
// A r1c3, r2c9, r9c1, B r1c8, r8c3, r9c9. r2c8 sees r2c9 (A, row 2) and r1c8 (B, box 3).
const char *const SevensTrap
    = ":0000:x:84...9+3.1...+48.2......7..4...1..4..+3+483..+7.6...9+3.+8..4...7...3.+31.8...."
      "5.2..3.4..:723 231 793 798::";

// The 6s: r1c1=r6c1 (column 1) one cluster; r6c6=r8c6 (column 6), r8c6=r9c4 (box 8),
// r9c4=r9c3 (row 9) another, C r6c6, r9c4, D r8c6, r9c3. r6c1 sees r6c6 in row 6, so not both
// hold 6, and r1c1 or one of D does; r3c3 sees r1c1 (box 1) and r9c3 (column 3). The third
// cluster, r1c9=r3c9, strikes nothing with the others.
const char *const SixesTypeOne
    = ":0000:x:..2.5+9.1.....6+2...4..1+87...8....5+1....7.3.56.......2.75...936.+1...5...4.19."
      "..48..:317 419 327 429 333 342 444 944 454 363 463 663 464 864 681 882 383 285::";

// The 4s of a practice puzzle: r6c1=r8c1 (column 1), r8c1=r9c2 (box 7), r9c2=r9c9 (row 9),
// r9c9=r7c7 (box 9), r7c7=r4c7 (column 7), r4c7=r6c8 (box 6), r6c8=r1c8 (column 8); A r6c1,
// r6c8, r7c7, r9c2, B r1c8, r4c7, r8c1, r9c9. r6c1 and r6c8 share row 6, so A cannot hold the
// 4, and every 4 of A goes. Coloured from r1c8, the first cell, which is B's.
const char *const FoursWrap = ":0000:x:+7+19...8..+65478....+83+2...+5+7.5.+6....+192.3...+658..+"
                              "16..2.+7+1+2+5.7..+63.6+7.."
                              "21+85+3.8+5167..:218 219 926 328 435 442 366 466 498::";

// The 3s of a practice puzzle: r1c2=r1c6 (row 1), r1c6=r2c5 (box 2), A r1c2, r2c5, B r1c6;
// r3c1=r9c1 (column 1), r9c1=r8c3 (box 7), r8c3=r8c5 (row 8), C r3c1, r8c3, D r8c5, r9c1.
// Were A true, r1c2 would strike r3c1 (box 1), so D would hold the 3 and r8c5 would strike
// r2c5 (column 5), a cell of A: so A is false.
const char *const ThreesTypeTwo = ":0000:x:1.+8+2+6.457+746...+1....+5+47+1+68.+85..+1...+44+6..52."
                                  "1.9.+1.4....+67+41.....5+8.6."
                                  "+794+1.1+9.84..6:324 924 326 926 239 946 368::";

INSTANTIATE_TEST_SUITE_P(Colouring, TechniqueTable,
    ::testing::Values(
        TechniqueCase { "MultiColouringType2", [] { return libraryPosition(ThreesTypeTwo); },
            Step { Technique::MultiColouringType2,
                { rc(1, 2), rc(1, 6), rc(2, 5), rc(3, 1), rc(8, 3), rc(8, 5), rc(9, 1) }, { 3 }, {},
                std::nullopt, each({ rc(1, 2), rc(2, 5) }, { 3 }),
                colourLinks(3,
                    { { rc(1, 2), rc(1, 6) }, { rc(2, 5), rc(1, 6) }, { rc(3, 1), rc(9, 1) },
                        { rc(8, 3), rc(9, 1) }, { rc(8, 3), rc(8, 5) } }),
                {},
                { { rc(1, 2), rc(2, 5) }, { rc(1, 6) }, { rc(3, 1), rc(8, 3) },
                    { rc(8, 5), rc(9, 1) } } },
            "Multi-colouring type 2: two clusters of 3s joined by strong links, each in two "
            "colours, one true, one false; A: r1c2, r2c5; B: r1c6; C: r3c1, r8c3; D: r8c5, r9c1; "
            "A sees C at r1c2 and r3c1, and D at r2c5 and r8c5, so A is false: 3 goes from "
            "r1c2, r2c5" },
        TechniqueCase { "SimpleColouringWrap", [] { return libraryPosition(FoursWrap); },
            Step { Technique::SimpleColouringWrap,
                { rc(1, 8), rc(4, 7), rc(6, 1), rc(6, 8), rc(7, 7), rc(8, 1), rc(9, 2), rc(9, 9) },
                { 4 }, { rowUnit(6) }, std::nullopt,
                each({ rc(6, 1), rc(6, 8), rc(7, 7), rc(9, 2) }, { 4 }),
                colourLinks(4,
                    { { rc(6, 8), rc(1, 8) }, { rc(6, 8), rc(4, 7) }, { rc(7, 7), rc(4, 7) },
                        { rc(7, 7), rc(9, 9) }, { rc(9, 2), rc(9, 9) }, { rc(9, 2), rc(8, 1) },
                        { rc(6, 1), rc(8, 1) } }),
                {},
                { { rc(6, 1), rc(6, 8), rc(7, 7), rc(9, 2) },
                    { rc(1, 8), rc(4, 7), rc(8, 1), rc(9, 9) } } },
            "Simple colouring wrap: the 4s joined by strong links take two colours, one true, "
            "one false; A: r6c1, r6c8, r7c7, r9c2; B: r1c8, r4c7, r8c1, r9c9; r6c1 and r6c8 of "
            "A lie in row 6, so A is false: 4 goes from r6c1, r6c8, r7c7, r9c2" },
        TechniqueCase { "SimpleColouringTrap", [] { return libraryPosition(SevensTrap); },
            Step { Technique::SimpleColouringTrap,
                { rc(1, 3), rc(1, 8), rc(2, 9), rc(8, 3), rc(9, 1), rc(9, 9) }, { 7 }, {},
                std::nullopt, each({ rc(2, 8) }, { 7 }),
                colourLinks(7,
                    { { rc(1, 3), rc(1, 8) }, { rc(1, 3), rc(8, 3) }, { rc(9, 1), rc(8, 3) },
                        { rc(9, 1), rc(9, 9) }, { rc(2, 9), rc(9, 9) } }),
                {}, { { rc(1, 3), rc(2, 9), rc(9, 1) }, { rc(1, 8), rc(8, 3), rc(9, 9) } } },
            "Simple colouring trap: the 7s joined by strong links take two colours, one true, "
            "one false; A: r1c3, r2c9, r9c1; B: r1c8, r8c3, r9c9; what sees both A and B "
            "cannot be 7: 7 goes from r2c8" },
        TechniqueCase { "MultiColouringType1", [] { return libraryPosition(SixesTypeOne); },
            Step { Technique::MultiColouringType1,
                { rc(1, 1), rc(6, 1), rc(6, 6), rc(8, 6), rc(9, 3), rc(9, 4) }, { 6 }, {},
                std::nullopt, each({ rc(3, 3) }, { 6 }),
                colourLinks(6,
                    { { rc(6, 1), rc(1, 1) }, { rc(6, 6), rc(8, 6) }, { rc(9, 4), rc(8, 6) },
                        { rc(9, 4), rc(9, 3) } }),
                {},
                { { rc(6, 1) }, { rc(1, 1) }, { rc(6, 6), rc(9, 4) }, { rc(8, 6), rc(9, 3) } } },
            "Multi-colouring type 1: two clusters of 6s joined by strong links, each in two "
            "colours, one true, one false; A: r6c1; B: r1c1; C: r6c6, r9c4; D: r8c6, r9c3; r6c1 "
            "of A sees r6c6 of C, so B or D is true; what sees both B and D cannot be 6: 6 goes "
            "from r3c3" }),
    caseName);

} // namespace techniques

namespace techniques {

// A colouring is no chain from end to end: it is told in its sentence, long ones over lines
// at their semicolons, and has no chain notation.
TEST(Colouring, IsToldInItsSentenceAndHasNoNotation)
{
    const Position position = libraryPosition(SixesTypeOne);
    const auto step = solver::nextStep(position.digits, position.marks);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(solver::notation(*step, position.digits, position.marks), "");
    EXPECT_EQ(solver::lines(*step, position.digits, position.marks),
        (std::vector<solver::StepLine> {
            { "Multi-colouring type 1: two clusters of 6s joined by strong links, each in two "
              "colours, one true, one false; A: r6c1; B: r1c1; C: r6c6, r9c4; D: r8c6, r9c3" },
            { "r6c1 of A sees r6c6 of C, so B or D is true; what sees both B and D cannot be 6: "
              "6 goes from r3c3" } }));
    EXPECT_EQ(solver::nudge(*step), "Look for a multi-colouring type 1 on the 6s");
}

// Each finder tells its hint first and stops when told to.
TEST(Colouring, FindersStopWhenToldTo)
{
    for (const auto &[text, finder] : { std::pair { SevensTrap, &solver::findSimpleColouring },
             std::pair { SixesTypeOne, &solver::findMultiColouring } }) {
        const Position position = libraryPosition(text);
        int calls = 0;
        EXPECT_FALSE(finder(position.digits, position.marks, [&](Step &&) {
            ++calls;
            return false;
        }));
        EXPECT_EQ(calls, 1);
    }
}

} // namespace techniques
