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

// magictour's top 1465 (an ALS chain now strikes the 2 that this list's first cell forcing
// chain struck): r2c9 holds 2, 3 and 8, and r5c8 loses its 7 whichever it is.
Position cellForcingChain()
{
    return libraryPosition(
        ":0000:x:+85..9....1.....6.....3.8.....8.4...9514.......3....2+4.........4.8...6..77..15.."
        "6."
        ":713 714 416 117 717 118 218 723 224 724 726 228 528 529 631 632 233 933 235 735 137 138 "
        "244 544 146 246 746 747 748 654 754 755 756 663 664 764 964 765 566 966 169 972 273 373 "
        "673 973 375 877 878 283 383 983 387 388 292 393 997::");
}

// magictour's top 1465: row 3 holds 1 only in r3c1, r3c2 and r3c5, and r2c5 loses its 8
// wherever it is.
Position unitForcingChain()
{
    return libraryPosition(
        ":0000:x:..8+39.1...6.5...2......6....3.1.7.5.....+3...9..4...3...5....2...7...3.8.2..7...."
        "4:411 418 421 721 123 323 729 431 531 731 133 333 434 435 737 738 739 751 153 253 653 857 "
        "758 161 861 961 962 266 769 171 371 874 181 192 993 997::");
}

INSTANTIATE_TEST_SUITE_P(ForcingChains, TechniqueTable,
    ::testing::Values(
        // 2: r2c5 keeps only 7, which leaves row 1 its 7 only in r1c8. 3: r1c8 keeps only 7.
        // 8: column 8's 8 goes to r5c8.
        TechniqueCase { "CellForcingChain", cellForcingChain,
            Step { Technique::CellForcingChain, { rc(1, 8), rc(2, 5), rc(2, 9), rc(5, 8) },
                { 2, 3, 8 }, {}, std::nullopt, each({ rc(5, 8) }, { 7 }),
                { weakFirst({ { { rc(2, 9) }, 2 }, { { rc(2, 5) }, 2 }, { { rc(2, 5) }, 7 },
                      { { rc(1, 6) }, 7 }, { { rc(1, 8) }, 7 }, { { rc(5, 8) }, 7 } }),
                    weakFirst({ { { rc(2, 9) }, 3 }, { { rc(1, 8) }, 3 }, { { rc(1, 8) }, 7 },
                        { { rc(5, 8) }, 7 } }),
                    weakFirst({ { { rc(2, 9) }, 8 }, { { rc(2, 8) }, 8 }, { { rc(5, 8) }, 8 },
                        { { rc(5, 8) }, 7 } }) } },
            "Cell forcing chain: r2c9 is 2, 3 or 8; if 2, r2c5 can only be 7 and row 1 has 7 only "
            "at r1c8; if 3, r1c8 can only be 7; if 8, column 8 has 8 only at r5c8; so 7 goes from "
            "r5c8 in every case" },
        // r3c1: row 3's 3 leaves r3c1 for r3c8 and r3c9, both in box 3, so it leaves r2c9 (a
        // grouped node), which keeps only 8. r3c2: column 2's 4 goes to r1c2, row 1's 2 to r1c6,
        // and r3c4 keeps only 8. r3c5: column 5's 7 goes to r2c5.
        TechniqueCase { "UnitForcingChain", unitForcingChain,
            Step { Technique::UnitForcingChain,
                { rc(1, 2), rc(1, 6), rc(2, 5), rc(2, 9), rc(3, 1), rc(3, 2), rc(3, 4), rc(3, 5),
                    rc(3, 8), rc(3, 9) },
                { 1 }, { rowUnit(3) }, std::nullopt, each({ rc(2, 5) }, { 8 }),
                { weakFirst(
                      { { { rc(3, 1) }, 1 }, { { rc(3, 1) }, 3 }, { { rc(3, 8), rc(3, 9) }, 3 },
                          { { rc(2, 9) }, 3 }, { { rc(2, 9) }, 8 }, { { rc(2, 5) }, 8 } }),
                    weakFirst({ { { rc(3, 2) }, 1 }, { { rc(3, 2) }, 4 }, { { rc(1, 2) }, 4 },
                        { { rc(1, 2) }, 2 }, { { rc(1, 6) }, 2 }, { { rc(3, 4) }, 2 },
                        { { rc(3, 4) }, 8 }, { { rc(2, 5) }, 8 } }),
                    weakFirst({ { { rc(3, 5) }, 1 }, { { rc(3, 5) }, 7 }, { { rc(2, 5) }, 7 },
                        { { rc(2, 5) }, 8 } }) } },
            "Group forcing chain: in row 3, 1 is in r3c1, r3c2 or r3c5; if r3c1, row 3 has 3 only "
            "in r3c8 and r3c9, so box 3 has it nowhere else and r2c9 can only be 8; if r3c2, "
            "column 2 has 4 only at r1c2, row 1 has 2 only at r1c6 and r3c4 can only be 8; if "
            "r3c5, column 5 has 7 only at r2c5; so 8 goes from r2c5 in every case" }),
    caseName);

// The grouped node of the unit's first case, replayed as a reader would: row 3 has 3 only
// in box 3 once r3c1 has lost it, so box 3's other cells lose it.
TEST(ForcingChains, AGroupedNodeReplaysAsAReaderWould)
{
    const Position position = unitForcingChain();
    const auto step = solver::nextStep(position.digits, position.marks);
    ASSERT_TRUE(step.has_value());
    ASSERT_FALSE(step->branches.empty());
    const solver::Deduction &locked = step->branches.front().deductions.at(1);
    EXPECT_EQ(locked.unit, rowUnit(3));
    EXPECT_EQ(locked.lockedIn, boxUnit(3));
    EXPECT_EQ(locked.group, (std::vector<int> { rc(3, 8), rc(3, 9) }));
    EXPECT_TRUE(written::checks(*step, { position.digits, position.marks }));
}

} // namespace techniques
