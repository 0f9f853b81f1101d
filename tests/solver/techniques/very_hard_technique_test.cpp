#include "technique_case.h"

// The techniques of Very hard: fish with fins, single-digit patterns, wings and chains.
namespace techniques {

Position uniqueRectangle()
{
    return Position()
        .only(1, 1, { 3, 7 })
        .only(1, 4, { 3, 7 })
        .only(2, 4, { 3, 7 })
        .only(2, 1, { 3, 7, 9 })
        .strikeInRow(1, { 3, 7 }, { rc(1, 1), rc(1, 4) })
        .strikeInColumn(4, { 3, 7 }, { rc(1, 4), rc(2, 4) })
        .strikeInBox(2, { 3, 7 }, { rc(1, 4), rc(2, 4) });
}

TEST(UniqueRectangle, IsNotTriedUnlessThePuzzleIsKnownToHaveOneSolution)
{
    const Position position = uniqueRectangle();
    const auto step = solver::nextStep(position.digits, position.marks);
    EXPECT_FALSE(step && step->technique == Technique::UniqueRectangle);
}

INSTANTIATE_TEST_SUITE_P(VeryHardTechniques, TechniqueTable,
    ::testing::Values(
        // 4 in columns 1, 4, 2 and 7 lies in rows 1-4, 4-2, 2-7 and 7-1, a ring no three of
        // them close, each pair of places in two boxes so that no locked candidates apply.
        TechniqueCase { "Jellyfish",
            [] {
                return Position()
                    .strikeInColumn(1, { 4 }, { rc(1, 1), rc(4, 1) })
                    .strikeInColumn(4, { 4 }, { rc(4, 4), rc(2, 4) })
                    .strikeInColumn(2, { 4 }, { rc(2, 2), rc(7, 2) })
                    .strikeInColumn(7, { 4 }, { rc(7, 7), rc(1, 7) });
            },
            { Technique::Jellyfish,
                { rc(1, 1), rc(1, 7), rc(2, 2), rc(2, 4), rc(4, 1), rc(4, 4), rc(7, 2), rc(7, 7) },
                { 4 },
                { columnUnit(1), columnUnit(2), columnUnit(4), columnUnit(7), rowUnit(1),
                    rowUnit(2), rowUnit(4), rowUnit(7) },
                std::nullopt,
                each({ rc(1, 3), rc(1, 5), rc(1, 6), rc(1, 8), rc(1, 9), rc(2, 3), rc(2, 5),
                         rc(2, 6), rc(2, 8), rc(2, 9), rc(4, 3), rc(4, 5), rc(4, 6), rc(4, 8),
                         rc(4, 9), rc(7, 3), rc(7, 5), rc(7, 6), rc(7, 8), rc(7, 9) },
                    { 4 }) },
            "Jellyfish: 4 in columns 1, 2, 4 and 7 lies only in rows 1, 2, 4 and 7, so it goes "
            "from r1c3, r1c5, r1c6, r1c8, r1c9, r2c3, r2c5, r2c6, r2c8, r2c9, r4c3, r4c5, r4c6, "
            "r4c8, r4c9, r7c3, r7c5, r7c6, r7c8, r7c9" },
        // Rows 2 and 8 would be an X-wing on 5 in columns 3 and 7 but for r8c8: either the
        // X-wing holds or r8c8 is 5, and r7c7 and r9c7 lose 5 both ways.
        TechniqueCase { "FinnedXWing",
            [] {
                return Position()
                    .strikeInRow(2, { 5 }, { rc(2, 3), rc(2, 7) })
                    .strikeInRow(8, { 5 }, { rc(8, 3), rc(8, 7), rc(8, 8) });
            },
            { Technique::FinnedXWing, { rc(2, 3), rc(2, 7), rc(8, 3), rc(8, 7), rc(8, 8) },
                { 5 }, { rowUnit(2), rowUnit(8), columnUnit(3), columnUnit(7), boxUnit(9) },
                std::nullopt, each({ rc(7, 7), rc(9, 7) }, { 5 }) },
            "Finned X-wing: 5 in rows 2 and 8 lies only in columns 3 and 7 or in the fin r8c8 "
            "of box 9, so it goes from r7c7, r9c7" },
        // Sashimi: row 8 keeps only r8c3 of the X-wing's cells, with its fins r8c8, r8c9.
        TechniqueCase { "SashimiXWing",
            [] {
                return Position()
                    .strikeInRow(2, { 5 }, { rc(2, 3), rc(2, 7) })
                    .strikeInRow(8, { 5 }, { rc(8, 3), rc(8, 8), rc(8, 9) });
            },
            { Technique::SashimiXWing, { rc(2, 3), rc(2, 7), rc(8, 3), rc(8, 8), rc(8, 9) },
                { 5 }, { rowUnit(2), rowUnit(8), columnUnit(3), columnUnit(7), boxUnit(9) },
                std::nullopt, each({ rc(7, 7), rc(9, 7) }, { 5 }) },
            "Sashimi X-wing: 5 in rows 2 and 8 lies only in columns 3 and 7 or in the fins r8c8 "
            "and r8c9 of box 9, so it goes from r7c7, r9c7" },
        // The skyscraper of the solving guides: 1 in rows 2 and 8 only in column 1 and one
        // column more, 5 and 6; one of r2c5 and r8c6 is 1. It is a sashimi X-wing too (rows
        // 2 and 8, columns 1 and 5, the fin r8c6), and the single-digit patterns come first.
        TechniqueCase { "Skyscraper",
            [] {
                return Position()
                    .strikeInRow(2, { 1 }, { rc(2, 1), rc(2, 5) })
                    .strikeInRow(8, { 1 }, { rc(8, 1), rc(8, 6) });
            },
            Step { Technique::Skyscraper, { rc(2, 1), rc(2, 5), rc(8, 1), rc(8, 6) }, { 1 }, {},
                std::nullopt, each({ rc(1, 6), rc(3, 6), rc(7, 5), rc(9, 5) }, { 1 }),
                { solver::Chain { { { { rc(2, 5) }, 1 }, { { rc(2, 1) }, 1 }, { { rc(8, 1) }, 1 },
                                      { { rc(8, 6) }, 1 } },
                    { solver::LinkKind::Strong, solver::LinkKind::Weak,
                        solver::LinkKind::Strong } } } },
            "Skyscraper: if r2c5 is not 1, r2c1 is 1, so r8c1 is not 1, so r8c6 is 1; so r2c5 is "
            "1 or r8c6 is 1: 1 goes from r1c6, r3c6, r7c5, r9c5" },
        // The two-string kite of the solving guides: 1 in row 1 only at r1c2, r1c7 and in
        // column 1 only at r3c1, r8c1, the inner ends sharing box 1; one of the outer ends is
        // 1.
        TechniqueCase { "TwoStringKite",
            [] {
                return Position()
                    .strikeInRow(1, { 1 }, { rc(1, 2), rc(1, 7) })
                    .strikeInColumn(1, { 1 }, { rc(3, 1), rc(8, 1) });
            },
            Step { Technique::TwoStringKite, { rc(1, 2), rc(1, 7), rc(3, 1), rc(8, 1) }, { 1 },
                {}, std::nullopt, each({ rc(8, 7) }, { 1 }),
                { solver::Chain { { { { rc(1, 7) }, 1 }, { { rc(1, 2) }, 1 }, { { rc(3, 1) }, 1 },
                                      { { rc(8, 1) }, 1 } },
                    { solver::LinkKind::Strong, solver::LinkKind::Weak,
                        solver::LinkKind::Strong } } } },
            "Two-string kite: if r1c7 is not 1, r1c2 is 1, so r3c1 is not 1, so r8c1 is 1; so "
            "r1c7 is 1 or r8c1 is 1: 1 goes from r8c7" },
        // Two cells of 3 and 7 that do not see each other, and 7 in row 9 only where each
        // sees one of them: one of them is 3.
        TechniqueCase { "WWing",
            [] {
                return Position()
                    .only(1, 1, { 3, 7 })
                    .only(5, 5, { 3, 7 })
                    .strikeInRow(9, { 7 }, { rc(9, 1), rc(9, 5) });
            },
            Step { Technique::WWing, { rc(1, 1), rc(5, 5), rc(9, 1), rc(9, 5) }, { 3, 7 },
                { rowUnit(9) }, std::nullopt, each({ rc(1, 5), rc(5, 1) }, { 3 }),
                { solver::Chain { { { { rc(1, 1) }, 3 }, { { rc(1, 1) }, 7 }, { { rc(9, 1) }, 7 },
                                      { { rc(9, 5) }, 7 }, { { rc(5, 5) }, 7 },
                                      { { rc(5, 5) }, 3 } },
                    { solver::LinkKind::Strong, solver::LinkKind::Weak, solver::LinkKind::Strong,
                        solver::LinkKind::Weak, solver::LinkKind::Strong } } } },
            "W-wing: if r1c1 is not 3, r1c1 is 7, so r9c1 is not 7, so r9c5 is 7, so r5c5 is "
            "not 7, so r5c5 is 3; so r1c1 is 3 or r5c5 is 3: 3 goes from r1c5, r5c1" },
        // r5c5 (1, 2, 3) with r5c4 (1, 4), r6c6 (2, 4) and r5c8 (3, 4): 1, 2 and 3 each lie in
        // two cells that see each other, so one of the three cells with 4 is 4; r5c6 sees them.
        TechniqueCase { "WxyzWing",
            [] {
                return Position()
                    .only(5, 5, { 1, 2, 3 })
                    .only(5, 4, { 1, 4 })
                    .only(6, 6, { 2, 4 })
                    .only(5, 8, { 3, 4 });
            },
            { Technique::WxyzWing, { rc(5, 4), rc(5, 5), rc(5, 8), rc(6, 6) }, { 1, 2, 3, 4 }, {},
                std::nullopt, each({ rc(5, 6) }, { 4 }) },
            "WXYZ-wing: r5c4, r5c5, r5c8 and r6c6 hold only 1, 2, 3 and 4, and each digit but 4 "
            "lies only in cells that see each other, so one of them is 4, and 4 goes from "
            "r5c6" },
        // Type 1 of the solving guides: three corners of a rectangle over two boxes hold only
        // 3 and 7; were the fourth 3 or 7, the two could swap in all four.
        TechniqueCase { "UniqueRectangle", [] { return uniqueRectangle(); },
            { Technique::UniqueRectangle, { rc(1, 1), rc(1, 4), rc(2, 1), rc(2, 4) }, { 3, 7 }, {},
                std::nullopt, each({ rc(2, 1) }, { 3, 7 }) },
            "Unique rectangle: r1c1, r1c4 and r2c4 hold only 3 and 7; were r2c1 3 or 7 too, the "
            "four cells could swap them and the puzzle would have two solutions, so 3 and 7 go "
            "from r2c1",
            solver::Uniqueness::Known }),
    caseName);

} // namespace techniques
