#include "marked_position.h"
#include "technique_case.h"

// Forcing chains whose premise has several cases, each case named in the sentence as the
// premise names it: a digit of the cell, or a cell of the group. Positions taken down from
// the published hard lists where the ladder came to one.
namespace techniques {

using solver::Chain;
using solver::ChainNode;
using solver::LinkKind;

// A forcing chain's branch as a chain: from the assumption, weak and strong links in turn.
Chain weakFirst(std::initializer_list<ChainNode> nodes)
{
    Chain chain { nodes, {} };
    for (std::size_t i = 1; i < chain.nodes.size(); ++i)
        chain.links.push_back(i % 2 == 1 ? LinkKind::Weak : LinkKind::Strong);
    return chain;
}

// top95: r8c5 holds 5, 7 and 8, and r7c5 loses its 8 whichever it is.
Position cellForcingChain()
{
    return markedPosition(
        ".4.5.....8...9..3..76.2.....146.....6....9..7.....36....1..4.5..6......3..71..2..",
        "139 . 39 . 378 1678 789 126789 12689 "
        ". 25 25 47 . 167 147 . 146 "
        "139 . . 348 . 18 14589 1489 14589 "
        "2379 . . . 578 2578 389 289 289 "
        ". 2358 2358 28 14 . 13458 1248 . "
        "2579 2589 2589 278 14 . . 12489 124589 "
        "239 2389 . 23789 3678 . 789 . 689 "
        "2459 . 2589 2789 578 258 14789 14789 . "
        "3459 3589 . . 3568 58 . 4689 4689");
}

// magictour_top1465: box 4 holds 8 only in row 5, and r5c2 loses its 5 wherever 8 is.
Position unitForcingChain()
{
    return markedPosition(
        "53..2.9...24.3..5...9..........1.827...7...9.....981.............64....91.2.5.43.",
        ". . 178 168 . 1467 . 14678 1468 "
        "678 . . 1689 . 1679 67 . 168 "
        "678 168 . 1568 4678 14567 23 14678 23 "
        "469 469 35 356 . 3456 . . . "
        "23468 14568 1358 . 46 235 356 . 3456 "
        "23467 4567 357 235 . . . 46 3456 "
        "49 49 3578 123 678 123 2567 1678 12568 "
        "378 578 . . 78 123 257 178 . "
        ". 78 . 689 . 679 . . 68");
}

INSTANTIATE_TEST_SUITE_P(ForcingChains, TechniqueTable,
    ::testing::Values(
        // 5: box 8's r9c6 keeps only 8, which sees r7c5. 7: column 8's 7 goes to r1c8, its 6
        // to r9c8, and row 7's 6 to r7c5. 8: r8c5 itself sees r7c5.
        TechniqueCase { "CellForcingChain", cellForcingChain,
            Step { Technique::CellForcingChain,
                { rc(1, 8), rc(7, 5), rc(8, 5), rc(9, 6), rc(9, 8) }, { 5, 7, 8 }, {}, std::nullopt,
                each({ rc(7, 5) }, { 8 }),
                { weakFirst({ { { rc(8, 5) }, 5 }, { { rc(9, 6) }, 5 }, { { rc(9, 6) }, 8 },
                      { { rc(7, 5) }, 8 } }),
                    weakFirst({ { { rc(8, 5) }, 7 }, { { rc(8, 8) }, 7 }, { { rc(1, 8) }, 7 },
                        { { rc(1, 8) }, 6 }, { { rc(9, 8) }, 6 }, { { rc(7, 9) }, 6 },
                        { { rc(7, 5) }, 6 }, { { rc(7, 5) }, 8 } }),
                    weakFirst({ { { rc(8, 5) }, 8 }, { { rc(7, 5) }, 8 } }) } },
            "Cell forcing chain: r8c5 is 5, 7 or 8; if 5, r9c6 can only be 8; if 7, column 8 has "
            "7 only at r1c8, column 8 has 6 only at r9c8 and row 7 has 6 only at r7c5; if 8, "
            "that alone does it; so 8 goes from r7c5 in every case" },
        // r5c1: row 5's 2 goes to r5c6, row 8's 2 to r8c7 and row 8's 5 to r8c2, which sees
        // r5c2. r5c2: the 8 itself. r5c3: row 5's 1 goes to r5c2.
        TechniqueCase { "UnitForcingChain", unitForcingChain,
            Step { Technique::UnitForcingChain,
                { rc(5, 1), rc(5, 2), rc(5, 3), rc(5, 6), rc(8, 2), rc(8, 7) }, { 8 },
                { boxUnit(4) }, std::nullopt, each({ rc(5, 2) }, { 5 }),
                { weakFirst({ { { rc(5, 1) }, 8 }, { { rc(5, 1) }, 2 }, { { rc(5, 6) }, 2 },
                      { { rc(8, 6) }, 2 }, { { rc(8, 7) }, 2 }, { { rc(8, 7) }, 5 },
                      { { rc(8, 2) }, 5 }, { { rc(5, 2) }, 5 } }),
                    weakFirst({ { { rc(5, 2) }, 8 }, { { rc(5, 2) }, 5 } }),
                    weakFirst({ { { rc(5, 3) }, 8 }, { { rc(5, 3) }, 1 }, { { rc(5, 2) }, 1 },
                        { { rc(5, 2) }, 5 } }) } },
            "Group forcing chain: in box 4, 8 is in r5c1, r5c2 or r5c3; if r5c1, row 5 has 2 "
            "only at r5c6, row 8 has 2 only at r8c7 and row 8 has 5 only at r8c2; if r5c2, that "
            "alone does it; if r5c3, row 5 has 1 only at r5c2; so 5 goes from r5c2 in every "
            "case" }),
    caseName);

} // namespace techniques
