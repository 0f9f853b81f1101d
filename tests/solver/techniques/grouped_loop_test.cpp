#include "marked_position.h"
#include "technique_case.h"

// A nice loop through grouped nodes, on a position taken down from top95 where the ladder
// came to one.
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

} // namespace techniques
