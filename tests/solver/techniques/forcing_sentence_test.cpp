#include "library_position.h"
#include "technique_case.h"

// Forcing chains whose premise has several cases, each case named in the sentence as the
// premise names it: a digit of the cell, or a cell of the group. Positions taken down from
// the published hard lists where the ladder came to one, in the library format.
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

// top95: r4c7 holds 2, 3 and 6, and r4c5 loses its 8 whichever it is.
Position cellForcingChain()
{
    return libraryPosition(
        ":0000:x:9.4..5...25.6..1.931......8.7...9..44..26......147....7.....4.2...3..876.4....."
        "9.:714 815 425 826 237 737 541 343 543 643 844 547 248 548 848 852 853 357 557 358 558 "
        "359 862 367 567 667 568 573 673 575 875 876 378 185 285 393 194 594 195 196 599 ::");
}

// top95: row 5 holds 3 only in r5c3, r5c6 and r5c9, and r6c6 loses its 3 wherever it is.
Position unitForcingChain()
{
    return libraryPosition(
        ":0000:x:.47.2....8....1.7..3...79.2.....5...6..81..5.....4.....7.1..3.4...9.4.1.4..27.8."
        ".:111 514 316 519 324 624 525 634 535 941 943 645 747 749 961 767 769 ::");
}

INSTANTIATE_TEST_SUITE_P(ForcingChains, TechniqueTable,
    ::testing::Values(
        // 2: r4c3 keeps only 8, which sees r4c5. 3: r9c7 keeps only 5, which takes row 7's 5
        // from r7c8 to r7c4, and row 4's from r4c4 to r4c5. 6: r4c1 keeps only 8.
        TechniqueCase { "CellForcingChain", cellForcingChain,
            Step { Technique::CellForcingChain,
                { rc(4, 1), rc(4, 3), rc(4, 5), rc(4, 7), rc(7, 4), rc(9, 7) }, { 2, 3, 6 }, {},
                std::nullopt, each({ rc(4, 5) }, { 8 }),
                { weakFirst({ { { rc(4, 7) }, 2 }, { { rc(4, 3) }, 2 }, { { rc(4, 3) }, 8 },
                      { { rc(4, 5) }, 8 } }),
                    weakFirst({ { { rc(4, 7) }, 3 }, { { rc(9, 7) }, 3 }, { { rc(9, 7) }, 5 },
                        { { rc(7, 8) }, 5 }, { { rc(7, 4) }, 5 }, { { rc(4, 4) }, 5 },
                        { { rc(4, 5) }, 5 }, { { rc(4, 5) }, 8 } }),
                    weakFirst({ { { rc(4, 7) }, 6 }, { { rc(4, 1) }, 6 }, { { rc(4, 1) }, 8 },
                        { { rc(4, 5) }, 8 } }) } },
            "Cell forcing chain: r4c7 is 2, 3 or 6; if 2, r4c3 can only be 8; if 3, r9c7 can "
            "only be 5, row 7 has 5 only at r7c4 and row 4 has 5 only at r4c5; if 6, r4c1 can "
            "only be 8; so 8 goes from r4c5 in every case" },
        // r5c3: row 9's 3 goes to r9c6, which sees r6c6. r5c6: the 3 itself. r5c9: row 2's 3
        // goes to r2c5, and box 8's from r8c5 to r9c6.
        TechniqueCase { "UnitForcingChain", unitForcingChain,
            Step { Technique::UnitForcingChain,
                { rc(2, 5), rc(5, 3), rc(5, 6), rc(5, 9), rc(9, 6) }, { 3 }, { rowUnit(5) },
                std::nullopt, each({ rc(6, 6) }, { 3 }),
                { weakFirst({ { { rc(5, 3) }, 3 }, { { rc(9, 3) }, 3 }, { { rc(9, 6) }, 3 },
                      { { rc(6, 6) }, 3 } }),
                    weakFirst({ { { rc(5, 6) }, 3 }, { { rc(6, 6) }, 3 } }),
                    weakFirst({ { { rc(5, 9) }, 3 }, { { rc(2, 9) }, 3 }, { { rc(2, 5) }, 3 },
                        { { rc(8, 5) }, 3 }, { { rc(9, 6) }, 3 }, { { rc(6, 6) }, 3 } }) } },
            "Group forcing chain: in row 5, 3 is in r5c3, r5c6 or r5c9; if r5c3, row 9 has 3 only "
            "at r9c6; if r5c6, that alone does it; if r5c9, row 2 has 3 only at r2c5 and box 8 "
            "has 3 only at r9c6; so 3 goes from r6c6 in every case" }),
    caseName);

} // namespace techniques
