#include "explain/notation_reader.h"
#include "library_position.h"
#include "marked_position.h"
#include "technique_case.h"

#include <algorithm>

// A nice loop through grouped nodes, on a position taken down from top95 where the ladder
// came to one; and the long discontinuous loops HoDoKu finds before any forcing chain.
namespace techniques {

// r5c6 holds only 3 and 6; row 6 holds 3 and 6 only in r6c2 and box 5's r6c4, r6c5, r6c6.
Position groupedNiceLoop()
{
    return markedPosition(
        "..247..58..............1.4.....2...952819.4....9...1252......3.3....75.2685..2...",
        "19 136 . . . 369 369 . . "
        "4789 34567 3467 235689 3568 35689 23679 1679 1367 "
        "789 3567 367 235689 3568 . 23679 . 367 "
        "147 13467 13467 3567 . 3456 368 68 . "
        ". . . . . 36 . 67 367 "
        "47 3467 . 3678 3468 3468 . . . "
        ". 1479 147 5689 14568 45689 689 . 146 "
        ". 149 14 689 1468 . . 1689 . "
        ". . . 39 134 . 79 179 147");
}

INSTANTIATE_TEST_SUITE_P(GroupedLoops, TechniqueTable,
    ::testing::Values(
        // Round the loop each link holds exactly one true node: r5c6 is 3 or 6, r6c2 is 6
        // or 3, and in box 5 one of r5c6 and the group is 6, one 3. So r6c2 loses its other
        // digits, and r4c4 and r4c6, which see r5c6 and the group, lose 3 and 6.
        TechniqueCase { "GroupedNiceLoop", groupedNiceLoop,
            Step { Technique::GroupedNiceLoop, { rc(5, 6), rc(6, 2), rc(6, 4), rc(6, 5), rc(6, 6) },
                { 3, 6 }, {}, std::nullopt,
                { { rc(4, 4), 3 }, { rc(4, 4), 6 }, { rc(4, 6), 3 }, { rc(4, 6), 6 },
                    { rc(6, 2), 4 }, { rc(6, 2), 7 } },
                { solver::Chain { { { { rc(5, 6) }, 3 }, { { rc(5, 6) }, 6 },
                                      { { rc(6, 4), rc(6, 5), rc(6, 6) }, 6 }, { { rc(6, 2) }, 6 },
                                      { { rc(6, 2) }, 3 }, { { rc(6, 4), rc(6, 5), rc(6, 6) }, 3 },
                                      { { rc(5, 6) }, 3 } },
                    { solver::LinkKind::Strong, solver::LinkKind::Weak, solver::LinkKind::Strong,
                        solver::LinkKind::Weak, solver::LinkKind::Strong,
                        solver::LinkKind::Weak } } } },
            "Grouped continuous nice loop: if r5c6 is not 3, r5c6 is 6, so none of r6c4, r6c5 "
            "and r6c6 is 6, so r6c2 is 6, so r6c2 is not 3, so r6c4, r6c5 or r6c6 is 3, so r5c6 "
            "is not 3; the loop closes, so of each two of its nodes that a link joins one is "
            "true: 3 goes from r4c4, r4c6; 4 goes from r6c2; 6 goes from r4c4, r4c6; 7 goes "
            "from r6c2" }),
    caseName);

// Positions from the middle of the forum's hardest puzzles where HoDoKu 2.3 gives a
// discontinuous nice loop of seven to nine strong links (five of them through grouped nodes),
// each read off its own path: the candidate the loop takes from its start. A chain as long
// strikes it here, before any forcing chain or almost locked set.
struct LongLoop
{
    const char *library;
    solver::Elimination struck;
};

class LongLoops : public ::testing::TestWithParam<LongLoop>
{ };

TEST_P(LongLoops, StrikeWhatHoDoKusLoopStrikes)
{
    const Position position = libraryPosition(GetParam().library);
    const auto step = solver::nextStep(position.digits, position.marks);
    ASSERT_TRUE(step.has_value());
    EXPECT_TRUE(step->technique == Technique::GroupedAic || step->technique == Technique::Aic)
        << solver::describe(*step);
    EXPECT_EQ(step->eliminations, std::vector<Elimination> { GetParam().struck });
    ASSERT_EQ(step->chains.size(), 1u);
    const auto &links = step->chains.front().links;
    EXPECT_GE(std::count(links.begin(), links.end(), solver::LinkKind::Strong), 7);
    const std::string written = solver::notation(*step, position.digits, position.marks);
    EXPECT_EQ(notation_reader::problemsOf(
                  written, notation_reader::Kind::Chain, position.digits, position.marks),
        "")
        << written;
}

INSTANTIATE_TEST_SUITE_P(Forum, LongLoops,
    ::testing::Values(
        LongLoop {
            ":0000:x:..+3.5.78...6..9..27.........3.....5.+6..83.2....1..2..6.6......4..41+6.9"
            "2.9....4...:211 112 132 233 634 136 636 337 841 746 147 149 552 156 461 462 "
            "773 774 377 577 378 386 586 789 292 592 892 794 795 198 798 199::",
            { rc(3, 7), 1 } },
        LongLoop {
            ":0000:x:1....67...5.....3...8....4....+59...3..5.12...9..6..1...4.7....8.....1..."
            "7...6.9..:213 815 518 223 623 426 726 536 936 651 854 658 858 862 465 575 376 "
            "384 585 199::",
            { rc(1, 5), 3 } },
        LongLoop {
            ":0000:x:...3+89.7+18..4.+1...1........2..5..6+1..3+1....4.....1....5..+1..8......2"
            ".1...+1.7+4...9:622 623 628 232 632 233 633 536 237 238 638 239 439 745 846 749 "
            "955 656 759 962 963 666 866 267 567 568 569 769 373 675 279 379 679 982 383 "
            "983 389 589 689 393 396::",
            { rc(3, 8), 3 } },
        LongLoop {
            ":0000:x:..5...4.+27.8.....3....6...1.....5.2....73..1.1...2.8....4..2..6..+14..+2"
            ".93.2.7..+4+8:316 124 924 525 334 834 934 537 641 642 742 747 651 951 652 952 "
            "656 956 557 662 762 568 768 574 886 594::",
            { rc(1, 6), 8 } },
        LongLoop {
            ":0000:x:35.6.......2.......9..5.48+3.....5.+4..6..1..9....4.+6...+718.6.+95+4....."
            ".7...+4...7.32:215 116 216 119 621 824 425 825 925 126 326 826 244 344 844 345 "
            "845 851 353 254 256 857 859 865 681 583 284 384 884 984 285 385 286 386 994::",
            { rc(5, 3), 7 } }));

} // namespace techniques
