#include "technique_case.h"

// The chains of Very hard beyond the two-link patterns: remote pairs and the XY-chain, the
// empty rectangle, whose box is a grouped strong link, the continuous nice loop and the chain
// with a grouped node.
namespace techniques {

using solver::Chain;
using solver::LinkKind;

INSTANTIATE_TEST_SUITE_P(Chains, TechniqueTable,
    ::testing::Values(
        // Four cells of 4 and 9, each seeing the next: r1c1 and r5c1 in column 1, r5c1 and
        // r6c2 in box 4, r6c2 and r6c8 in row 6, the pairs' digits struck from the rest of
        // those groups. The ends are alike: r1c8, which sees both, is neither. On 4 alone it is
        // a two-string kite too, and remote pairs come first.
        TechniqueCase { "RemotePairs",
            [] {
                return Position()
                    .only(1, 1, { 4, 9 })
                    .only(5, 1, { 4, 9 })
                    .only(6, 2, { 4, 9 })
                    .only(6, 8, { 4, 9 })
                    .strikeInColumn(1, { 4, 9 }, { rc(1, 1), rc(5, 1) })
                    .strikeInBox(4, { 4, 9 }, { rc(5, 1), rc(6, 2) })
                    .strikeInRow(6, { 4, 9 }, { rc(6, 2), rc(6, 8) });
            },
            Step { Technique::RemotePairs, { rc(1, 1), rc(5, 1), rc(6, 2), rc(6, 8) }, { 4, 9 },
                {}, std::nullopt, each({ rc(1, 8) }, { 4 }),
                { Chain { { { { rc(1, 1) }, 4 }, { { rc(1, 1) }, 9 }, { { rc(5, 1) }, 9 },
                              { { rc(5, 1) }, 4 }, { { rc(6, 2) }, 4 }, { { rc(6, 2) }, 9 },
                              { { rc(6, 8) }, 9 }, { { rc(6, 8) }, 4 } },
                    { LinkKind::Strong, LinkKind::Weak, LinkKind::Strong, LinkKind::Weak,
                        LinkKind::Strong, LinkKind::Weak, LinkKind::Strong } } } },
            "Remote pairs: if r1c1 is not 4, r1c1 is 9, so r5c1 is not 9, so r5c1 is 4, so r6c2 "
            "is not 4, so r6c2 is 9, so r6c8 is not 9, so r6c8 is 4; so r1c1 is 4 or r6c8 is 4: 4 "
            "goes from r1c8" },
        // The same shape of four cells, of four pairs: r1c1 (1, 2), r1c5 (2, 3), r5c5 (3, 4)
        // and r5c8 (4, 1). Not a remote pair, so the search of remote pairs leaves it.
        TechniqueCase { "XyChain",
            [] {
                return Position()
                    .only(1, 1, { 1, 2 })
                    .only(1, 5, { 2, 3 })
                    .only(5, 5, { 3, 4 })
                    .only(5, 8, { 4, 1 });
            },
            Step { Technique::XyChain, { rc(1, 1), rc(1, 5), rc(5, 5), rc(5, 8) }, { 1, 2, 3, 4 },
                {}, std::nullopt, each({ rc(1, 8), rc(5, 1) }, { 1 }),
                { Chain { { { { rc(1, 1) }, 1 }, { { rc(1, 1) }, 2 }, { { rc(1, 5) }, 2 },
                              { { rc(1, 5) }, 3 }, { { rc(5, 5) }, 3 }, { { rc(5, 5) }, 4 },
                              { { rc(5, 8) }, 4 }, { { rc(5, 8) }, 1 } },
                    { LinkKind::Strong, LinkKind::Weak, LinkKind::Strong, LinkKind::Weak,
                        LinkKind::Strong, LinkKind::Weak, LinkKind::Strong } } } },
            "XY-chain: if r1c1 is not 1, r1c1 is 2, so r1c5 is not 2, so r1c5 is 3, so r5c5 is "
            "not 3, so r5c5 is 4, so r5c8 is not 4, so r5c8 is 1; so r1c1 is 1 or r5c8 is 1: 1 "
            "goes from r1c8, r5c1" },
        // The empty rectangle as the solving guides draw it: box 5 holds 5 only on row 5 and
        // column 5, and column 8 holds it only in r1c8 and r5c8. Were r1c5 5, r1c8 would not
        // be, r5c8 would, and box 5 would have no place left for 5.
        TechniqueCase { "EmptyRectangle",
            [] {
                return Position()
                    .strikeInBox(5, { 5 }, { rc(5, 4), rc(5, 5), rc(5, 6), rc(4, 5), rc(6, 5) })
                    .strikeInColumn(8, { 5 }, { rc(1, 8), rc(5, 8) });
            },
            Step { Technique::EmptyRectangle,
                { rc(1, 8), rc(4, 5), rc(5, 4), rc(5, 5), rc(5, 6), rc(5, 8), rc(6, 5) }, { 5 },
                { boxUnit(5) }, std::nullopt, each({ rc(1, 5) }, { 5 }),
                { Chain {
                    { { { rc(1, 8) }, 5 }, { { rc(5, 8) }, 5 },
                        { { rc(5, 4), rc(5, 5), rc(5, 6) }, 5 }, { { rc(4, 5), rc(6, 5) }, 5 } },
                    { LinkKind::Strong, LinkKind::Weak, LinkKind::Strong } } } },
            "Empty rectangle: if r1c8 is not 5, r5c8 is 5, so none of r5c4, r5c5 and r5c6 is 5, "
            "so r4c5 or r6c5 is 5; so r1c8 is 5 or r4c5 or r6c5 is 5: 5 goes from r1c5" },
        // The continuous loop of the solving guides, of three strong links of three kinds: a
        // cell of two digits (r1c1), a column's only two places for 2 (column 5) and a row's
        // for 1 (row 5). Read either way round, each link holds exactly one true node.
        TechniqueCase { "ContinuousNiceLoop",
            [] {
                return Position()
                    .only(1, 1, { 1, 2 })
                    .strikeInColumn(5, { 2 }, { rc(1, 5), rc(5, 5) })
                    .strikeInRow(5, { 1 }, { rc(5, 1), rc(5, 5) });
            },
            Step { Technique::ContinuousNiceLoop, { rc(1, 1), rc(1, 5), rc(5, 1), rc(5, 5) },
                { 1, 2 }, {}, std::nullopt,
                [] {
                    auto gone = each(
                        { rc(1, 2), rc(1, 3), rc(1, 4), rc(1, 6), rc(1, 7), rc(1, 8), rc(1, 9) },
                        { 2 });
                    for (auto cells : { each({ rc(2, 1), rc(3, 1), rc(4, 1) }, { 1 }),
                             each({ rc(5, 5) }, { 3, 4, 5, 6, 7, 8, 9 }),
                             each({ rc(6, 1), rc(7, 1), rc(8, 1), rc(9, 1) }, { 1 }) })
                        gone.insert(gone.end(), cells.begin(), cells.end());
                    return gone;
                }(),
                { Chain { { { { rc(1, 1) }, 1 }, { { rc(1, 1) }, 2 }, { { rc(1, 5) }, 2 },
                              { { rc(5, 5) }, 2 }, { { rc(5, 5) }, 1 }, { { rc(5, 1) }, 1 },
                              { { rc(1, 1) }, 1 } },
                    { LinkKind::Strong, LinkKind::Weak, LinkKind::Strong, LinkKind::Weak,
                        LinkKind::Strong, LinkKind::Weak } } } },
            "Continuous nice loop: if r1c1 is not 1, r1c1 is 2, so r1c5 is not 2, so r5c5 is 2, "
            "so r5c5 is not 1, so r5c1 is 1, so r1c1 is not 1; the loop closes, so of each two "
            "of its nodes that a link joins one is true: 1 goes from r2c1, r3c1, r4c1, r6c1, "
            "r7c1, r8c1, r9c1; 2 goes from r1c2, r1c3, r1c4, r1c6, r1c7, r1c8, r1c9; 3 goes "
            "from r5c5; 4 goes from r5c5; 5 goes from r5c5; 6 goes from r5c5; 7 goes from r5c5; "
            "8 goes from r5c5; 9 goes from r5c5" },
        // The grouped kite of the solving guides: 1 in row 1 only in r1c5 and box 1's r1c2 and
        // r1c3, taken together as one node, and in column 1 only in r3c1 and r5c1.
        TechniqueCase { "GroupedAic",
            [] {
                return Position()
                    .strikeInRow(1, { 1 }, { rc(1, 2), rc(1, 3), rc(1, 5) })
                    .strikeInColumn(1, { 1 }, { rc(3, 1), rc(5, 1) });
            },
            Step { Technique::GroupedAic, { rc(1, 2), rc(1, 3), rc(1, 5), rc(3, 1), rc(5, 1) },
                { 1 }, {}, std::nullopt, each({ rc(5, 5) }, { 1 }),
                { Chain { { { { rc(1, 5) }, 1 }, { { rc(1, 2), rc(1, 3) }, 1 }, { { rc(3, 1) }, 1 },
                              { { rc(5, 1) }, 1 } },
                    { LinkKind::Strong, LinkKind::Weak, LinkKind::Strong } } } },
            "Grouped alternating inference chain: if r1c5 is not 1, r1c2 or r1c3 is 1, so r3c1 "
            "is not 1, so r5c1 is 1; so r1c5 is 1 or r5c1 is 1: 1 goes from r5c5" }),
    caseName);

} // namespace techniques
