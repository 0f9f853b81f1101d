#include "library_position.h"
#include "reference/written_branch.h"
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

// top95: r2c1 holds 2, 4 and 5, and r1c6 loses its 2 whichever it is.
Position cellForcingChain()
{
    return libraryPosition(
        ":0000:x:..84...3....3.....9....157479...8........7..514.9...2...9.6...265....4......9..56:"
        "516 223 523 623 825 633 343 345 652 357 857 858 366 367 667 369 283 383 385 785 392 293 "
        "393 294 296 ::");
}

// top95: row 4 holds 3 only in r4c5, r4c7 and r4c8, and r2c8 loses its 3 wherever it is.
Position unitForcingChain()
{
    return libraryPosition(
        ":0000:x:9.4..5...25.6..1.931......8.7...9..44..26......147....7.....4.2...3..876.4....."
        "9.:714 815 425 826 237 737 541 343 543 643 844 547 248 548 848 852 853 357 557 358 558 "
        "359 862 367 567 667 568 573 673 575 875 876 378 185 285 393 194 594 195 196 599 ::");
}

INSTANTIATE_TEST_SUITE_P(ForcingChains, TechniqueTable,
    ::testing::Values(
        // 2: row 2's 2 leaves r2c7, so column 7 has it only in r1c7, which sees r1c6. 4: column
        // 3's 4 goes to r9c3, leaving r9c6 only 3 and r8c6 only 2. 5: r1c1 keeps only 2.
        TechniqueCase { "CellForcingChain", cellForcingChain,
            Step { Technique::CellForcingChain,
                { rc(1, 1), rc(1, 7), rc(2, 1), rc(8, 6), rc(9, 3), rc(9, 6) }, { 2, 4, 5 }, {},
                std::nullopt, each({ rc(1, 6) }, { 2 }),
                { weakFirst({ { { rc(2, 1) }, 2 }, { { rc(2, 7) }, 2 }, { { rc(1, 7) }, 2 },
                      { { rc(1, 6) }, 2 } }),
                    weakFirst({ { { rc(2, 1) }, 4 }, { { rc(2, 3) }, 4 }, { { rc(9, 3) }, 4 },
                        { { rc(9, 6) }, 4 }, { { rc(9, 6) }, 3 }, { { rc(8, 6) }, 3 },
                        { { rc(8, 6) }, 2 }, { { rc(1, 6) }, 2 } }),
                    weakFirst({ { { rc(2, 1) }, 5 }, { { rc(1, 1) }, 5 }, { { rc(1, 1) }, 2 },
                        { { rc(1, 6) }, 2 } }) } },
            "Cell forcing chain: r2c1 is 2, 4 or 5; if 2, column 7 has 2 only at r1c7; if 4, "
            "column 3 has 4 only at r9c3, r9c6 can only be 3 and r8c6 can only be 2; if 5, r1c1 "
            "can only be 2; so 2 goes from r1c6 in every case" },
        // r4c5: row 1's 3 leaves r1c5 for r1c7, r1c8 and r1c9, all in box 3, so it leaves r2c8
        // (a grouped node). r4c7: r9c7 keeps only 5, which takes row 3's 5 from r3c7 to r3c8,
        // and column 8's 4 goes to r2c8. r4c8: the 3 itself.
        TechniqueCase { "UnitForcingChain", unitForcingChain,
            Step { Technique::UnitForcingChain,
                { rc(1, 7), rc(1, 8), rc(1, 9), rc(2, 8), rc(3, 8), rc(4, 5), rc(4, 7), rc(4, 8),
                    rc(9, 7) },
                { 3 }, { rowUnit(4) }, std::nullopt, each({ rc(2, 8) }, { 3 }),
                { weakFirst({ { { rc(4, 5) }, 3 }, { { rc(1, 5) }, 3 },
                      { { rc(1, 7), rc(1, 8), rc(1, 9) }, 3 }, { { rc(2, 8) }, 3 } }),
                    weakFirst({ { { rc(4, 7) }, 3 }, { { rc(9, 7) }, 3 }, { { rc(9, 7) }, 5 },
                        { { rc(3, 7) }, 5 }, { { rc(3, 8) }, 5 }, { { rc(3, 8) }, 4 },
                        { { rc(2, 8) }, 4 }, { { rc(2, 8) }, 3 } }),
                    weakFirst({ { { rc(4, 8) }, 3 }, { { rc(2, 8) }, 3 } }) } },
            "Group forcing chain: in row 4, 3 is in r4c5, r4c7 or r4c8; if r4c5, row 1 has 3 only "
            "in r1c7, r1c8 and r1c9, so box 3 has it nowhere else; if r4c7, r9c7 can only be 5, "
            "row 3 has 5 only at r3c8 and column 8 has 4 only at r2c8; if r4c8, that alone does "
            "it; so 3 goes from r2c8 in every case" }),
    caseName);

// The grouped node of the unit's first case, replayed as a reader would: row 1 has 3 only
// in box 3 once r1c5 has lost it, so box 3's other cells lose it.
TEST(ForcingChains, AGroupedNodeReplaysAsAReaderWould)
{
    const Position position = unitForcingChain();
    const auto step = solver::nextStep(position.digits, position.marks);
    ASSERT_TRUE(step.has_value());
    ASSERT_FALSE(step->branches.empty());
    const solver::Deduction &locked = step->branches.front().deductions.at(1);
    EXPECT_EQ(locked.unit, rowUnit(1));
    EXPECT_EQ(locked.lockedIn, boxUnit(3));
    EXPECT_EQ(locked.group, (std::vector<int> { rc(1, 7), rc(1, 8), rc(1, 9) }));
    EXPECT_TRUE(written::checks(*step, { position.digits, position.marks }));
}

} // namespace techniques
