/*
 * Runs every TechniqueTable case, here and in the other technique files, through the same check.
 * For each case, the case's position is built, nextStep is asked for the first step it finds, and
 * that step is handed to expectStepOfCase along with the case. The table below builds each
 * position from Position() by filling a row, or by keeping only some marks in a cell or striking a
 * digit from all but some cells of a unit. Each position is narrowed just enough that the expected
 * technique is the simplest one that applies.
 */
#include "technique_case.h"

// The techniques up to Hard, and the check every case of the table makes.
namespace techniques {

// A case passes only if nextStep returns its step first, so a position that also allows a simpler
// technique fails even when the expected step is sound.
TEST_P(TechniqueTable, IsTheSimplestStepAndSaysSo)
{
    const TechniqueCase &c = GetParam();
    const Position position = c.position();
    // The case's uniqueness setting is passed through, so the uniqueness cases can allow rectangle
    // techniques; the cases below give none and take the TechniqueCase default.
    const std::optional<Step> step
        = solver::nextStep(position.digits, position.marks, c.uniqueness);
    // Stops the test before an empty optional would be dereferenced.
    ASSERT_TRUE(step.has_value());
    expectStepOfCase(*step, c);
}

// The digits the hidden quad strikes from each of its four cells: all but the quad's 1, 2, 3 and
// 4.
const std::initializer_list<int> NotOneToFour = { 5, 6, 7, 8, 9 };

INSTANTIATE_TEST_SUITE_P(Techniques, TechniqueTable,
    ::testing::Values(
        TechniqueCase { "FullHouse", [] { return Position().row(9, ".12356789"); },
            { Technique::FullHouse, { rc(9, 1) }, { 4 }, { rowUnit(9) }, Placement { rc(9, 1), 4 },
                {} },
            "Full house: r9c1 is the last empty cell of row 9, so it is 4" },
        TechniqueCase { "HiddenSingle",
            [] { return Position().strikeInBox(5, { 7 }, { rc(4, 6) }); },
            { Technique::HiddenSingle, { rc(4, 6) }, { 7 }, { boxUnit(5) },
                Placement { rc(4, 6), 7 }, {} },
            "Hidden single: in box 5, 7 fits only in r4c6" },
        TechniqueCase { "NakedSingle", [] { return Position().only(2, 8, { 3 }); },
            { Technique::NakedSingle, { rc(2, 8) }, { 3 }, {}, Placement { rc(2, 8), 3 }, {} },
            "Naked single: r2c8 can only be 3" },
        TechniqueCase { "Pointing",
            [] {
                // Box 1 keeps 5 only in r2c1 and r2c3, both in row 2. Row 2 also keeps it in r2c4
                // and r2c7, and those two are struck.
                return Position()
                    .strikeInBox(1, { 5 }, { rc(2, 1), rc(2, 3) })
                    .strikeInRow(2, { 5 }, { rc(2, 1), rc(2, 3), rc(2, 4), rc(2, 7) });
            },
            { Technique::Pointing, { rc(2, 1), rc(2, 3) }, { 5 }, { boxUnit(1), rowUnit(2) },
                std::nullopt, each({ rc(2, 4), rc(2, 7) }, { 5 }) },
            "Pointing: in box 1, 5 lies only in row 2, so it goes from r2c4, r2c7" },
        TechniqueCase { "Claiming",
            [] {
                // Column 2 keeps 6 only in r7c2 and r8c2, inside box 7. Box 7 keeps it also in
                // r7c1 and r9c3, which lose it.
                return Position()
                    .strikeInColumn(2, { 6 }, { rc(7, 2), rc(8, 2) })
                    .strikeInBox(7, { 6 }, { rc(7, 1), rc(7, 2), rc(8, 2), rc(9, 3) });
            },
            { Technique::Claiming, { rc(7, 2), rc(8, 2) }, { 6 }, { columnUnit(2), boxUnit(7) },
                std::nullopt, each({ rc(7, 1), rc(9, 3) }, { 6 }) },
            "Claiming: in column 2, 6 lies only in box 7, so it goes from r7c1, r9c3" },
        TechniqueCase { "NakedPair",
            [] {
                // r1c7 loses 8 first, so it keeps only 3 of the pair, and the step strikes just
                // that one mark. Every other cell of row 1 has already lost both.
                return Position()
                    .only(1, 2, { 3, 8 })
                    .only(1, 5, { 3, 8 })
                    .strikeInRow(1, { 3, 8 }, { rc(1, 2), rc(1, 5), rc(1, 7) })
                    .strike({ rc(1, 7) }, { 8 });
            },
            { Technique::NakedPair, { rc(1, 2), rc(1, 5) }, { 3, 8 }, { rowUnit(1) },
                std::nullopt, each({ rc(1, 7) }, { 3 }) },
            "Naked pair: r1c2 and r1c5 hold only 3 and 8, so these go from the rest of row 1 "
            "(r1c7: 3)" },
        TechniqueCase { "HiddenPair",
            [] { return Position().strikeInColumn(4, { 2, 9 }, { rc(3, 4), rc(8, 4) }); },
            { Technique::HiddenPair, { rc(3, 4), rc(8, 4) }, { 2, 9 }, { columnUnit(4) },
                std::nullopt, each({ rc(3, 4), rc(8, 4) }, { 1, 3, 4, 5, 6, 7, 8 }) },
            "Hidden pair: in column 4, 2 and 9 fit only in r3c4 and r8c4, so the other digits go "
            "from these cells (r3c4: 1, 3, 4, 5, 6, 7, 8; r8c4: 1, 3, 4, 5, 6, 7, 8)" },
        TechniqueCase { "NakedTriple",
            [] {
                // The three cells together hold exactly 1, 2 and 4. Box 9 keeps those digits only
                // there and in r7c8, which loses all three.
                return Position()
                    .only(7, 7, { 1, 2 })
                    .only(8, 9, { 2, 4 })
                    .only(9, 8, { 1, 4 })
                    .strikeInBox(9, { 1, 2, 4 }, { rc(7, 7), rc(8, 9), rc(9, 8), rc(7, 8) });
            },
            { Technique::NakedTriple, { rc(7, 7), rc(8, 9), rc(9, 8) }, { 1, 2, 4 },
                { boxUnit(9) }, std::nullopt, each({ rc(7, 8) }, { 1, 2, 4 }) },
            "Naked triple: r7c7, r8c9 and r9c8 hold only 1, 2 and 4, so these go from the rest "
            "of box 9 (r7c8: 1, 2, 4)" },
        TechniqueCase { "HiddenTriple",
            [] {
                // Row 6 keeps 1, 5 and 7 only in three cells that still hold every digit, so each
                // cell loses its other six.
                return Position().strikeInRow(6, { 1, 5, 7 }, { rc(6, 2), rc(6, 5), rc(6, 9) });
            },
            { Technique::HiddenTriple, { rc(6, 2), rc(6, 5), rc(6, 9) }, { 1, 5, 7 },
                { rowUnit(6) }, std::nullopt,
                each({ rc(6, 2), rc(6, 5), rc(6, 9) }, { 2, 3, 4, 6, 8, 9 }) },
            "Hidden triple: in row 6, 1, 5 and 7 fit only in r6c2, r6c5 and r6c9, so the other "
            "digits go from these cells (r6c2: 2, 3, 4, 6, 8, 9; r6c5: 2, 3, 4, 6, 8, 9; "
            "r6c9: 2, 3, 4, 6, 8, 9)" },
        TechniqueCase { "NakedQuad",
            [] {
                // The pairs 1-2, 2-3, 3-4 and 4-1 cover four digits in four cells. r9c1 is the
                // only other cell of column 1 still holding any of them.
                return Position()
                    .only(1, 1, { 1, 2 })
                    .only(3, 1, { 2, 3 })
                    .only(5, 1, { 3, 4 })
                    .only(8, 1, { 1, 4 })
                    .strikeInColumn(1, { 1, 2, 3, 4 },
                        { rc(1, 1), rc(3, 1), rc(5, 1), rc(8, 1), rc(9, 1) });
            },
            { Technique::NakedQuad, { rc(1, 1), rc(3, 1), rc(5, 1), rc(8, 1) }, { 1, 2, 3, 4 },
                { columnUnit(1) }, std::nullopt, each({ rc(9, 1) }, { 1, 2, 3, 4 }) },
            "Naked quad: r1c1, r3c1, r5c1 and r8c1 hold only 1, 2, 3 and 4, so these go from "
            "the rest of column 1 (r9c1: 1, 2, 3, 4)" },
        TechniqueCase { "HiddenQuad",
            [] {
                // Box 5 keeps 1 to 4 only in these four cells, which otherwise hold all nine
                // digits.
                return Position().strikeInBox(
                    5, { 1, 2, 3, 4 }, { rc(4, 4), rc(5, 6), rc(6, 4), rc(6, 5) });
            },
            { Technique::HiddenQuad, { rc(4, 4), rc(5, 6), rc(6, 4), rc(6, 5) }, { 1, 2, 3, 4 },
                { boxUnit(5) }, std::nullopt,
                each({ rc(4, 4), rc(5, 6), rc(6, 4), rc(6, 5) }, NotOneToFour) },
            "Hidden quad: in box 5, 1, 2, 3 and 4 fit only in r4c4, r5c6, r6c4 and r6c5, so the "
            "other digits go from these cells (r4c4: 5, 6, 7, 8, 9; r5c6: 5, 6, 7, 8, 9; "
            "r6c4: 5, 6, 7, 8, 9; r6c5: 5, 6, 7, 8, 9)" },
        TechniqueCase { "XWing",
            [] {
                // Rows 2 and 7 hold 6 only in columns 3 and 8. Each column keeps one more 6, in
                // r4c3 and r5c8, and those are struck.
                return Position()
                    .strikeInRow(2, { 6 }, { rc(2, 3), rc(2, 8) })
                    .strikeInRow(7, { 6 }, { rc(7, 3), rc(7, 8) })
                    .strikeInColumn(3, { 6 }, { rc(2, 3), rc(4, 3), rc(7, 3) })
                    .strikeInColumn(8, { 6 }, { rc(2, 8), rc(5, 8), rc(7, 8) });
            },
            { Technique::XWing, { rc(2, 3), rc(2, 8), rc(7, 3), rc(7, 8) }, { 6 },
                { rowUnit(2), rowUnit(7), columnUnit(3), columnUnit(8) }, std::nullopt,
                each({ rc(4, 3), rc(5, 8) }, { 6 }) },
            "X-wing: 6 in rows 2 and 7 lies only in columns 3 and 8, so it goes from r4c3, "
            "r5c8" },
        TechniqueCase { "Swordfish",
            [] {
                // Each base column holds 4 in two cells spread over rows 2, 4 and 8. Row 2 keeps
                // an extra 4 in r2c3 and row 8 one in r8c6, while row 4 has none to lose.
                return Position()
                    .strikeInColumn(1, { 4 }, { rc(2, 1), rc(4, 1) })
                    .strikeInColumn(5, { 4 }, { rc(4, 5), rc(8, 5) })
                    .strikeInColumn(9, { 4 }, { rc(2, 9), rc(8, 9) })
                    .strikeInRow(2, { 4 }, { rc(2, 1), rc(2, 3), rc(2, 9) })
                    .strikeInRow(4, { 4 }, { rc(4, 1), rc(4, 5) })
                    .strikeInRow(8, { 4 }, { rc(8, 5), rc(8, 6), rc(8, 9) });
            },
            { Technique::Swordfish, { rc(2, 1), rc(2, 9), rc(4, 1), rc(4, 5), rc(8, 5), rc(8, 9) },
                { 4 },
                { columnUnit(1), columnUnit(5), columnUnit(9), rowUnit(2), rowUnit(4),
                    rowUnit(8) },
                std::nullopt, each({ rc(2, 3), rc(8, 6) }, { 4 }) },
            "Swordfish: 4 in columns 1, 5 and 9 lies only in rows 2, 4 and 8, so it goes from "
            "r2c3, r8c6" },
        TechniqueCase { "XyWing",
            [] {
                // The pivot r5c5 sees r5c1 through row 5 and r2c5 through column 5. r2c1 sees both
                // pincers, so it loses their shared 3.
                return Position().only(5, 5, { 1, 2 }).only(5, 1, { 1, 3 }).only(2, 5, { 2, 3 });
            },
            { Technique::XyWing, { rc(5, 5), rc(2, 5), rc(5, 1) }, { 2, 1, 3 }, {}, std::nullopt,
                each({ rc(2, 1) }, { 3 }) },
            "XY-wing: as r5c5 is 1 or 2, r2c5 (2, 3) or r5c1 (1, 3) is 3, so 3 goes from r2c1" },
        TechniqueCase { "XyzWing",
            [] {
                // The pivot holds 3 too, so a struck cell must see all three cells. r4c5 and r6c5
                // share column 5 with r2c5 and r5c5, and box 5 with r5c4.
                return Position()
                    .only(5, 5, { 1, 2, 3 })
                    .only(5, 4, { 1, 3 })
                    .only(2, 5, { 2, 3 });
            },
            { Technique::XyzWing, { rc(5, 5), rc(2, 5), rc(5, 4) }, { 2, 1, 3 }, {},
                std::nullopt, each({ rc(4, 5), rc(6, 5) }, { 3 }) },
            "XYZ-wing: one of r5c5 (1, 2, 3), r2c5 (2, 3) or r5c4 (1, 3) is 3, so 3 goes from "
            "r4c5, r6c5" }),
    caseName);

} // namespace techniques
