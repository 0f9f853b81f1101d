#include "reference/written_chain.h"
#include "technique_case.h"

// The unique rectangles beside type 1, each on the rectangle r1c1, r1c4, r2c4, r2c1 over boxes
// 1 and 2 with the pair 3 and 7, as the solving guides draw them.
namespace techniques {

// Type 2: the floor holds only 3 and 7, the roof 3, 7 and 9; 3 and 7 stay off the rest of
// row 1, so that the floor is no naked pair.
Position typeTwo()
{
    return Position()
        .only(1, 1, { 3, 7 })
        .only(1, 4, { 3, 7 })
        .only(2, 1, { 3, 7, 9 })
        .only(2, 4, { 3, 7, 9 })
        .strikeInRow(1, { 3, 7 }, { rc(1, 1), rc(1, 4) });
}

// Type 4: 3 lies in rows 1 and 2, columns 1 and 4 and boxes 1 and 2 only on the rectangle,
// so the X-wing and the locked candidates it makes strike nothing; the roof holds every digit.
Position typeFour()
{
    return Position()
        .only(1, 1, { 3, 7 })
        .only(1, 4, { 3, 7 })
        .strikeInRow(1, { 3, 7 }, { rc(1, 1), rc(1, 4) })
        .strikeInRow(2, { 3 }, { rc(2, 1), rc(2, 4) })
        .strikeInColumn(1, { 3 }, { rc(1, 1), rc(2, 1) })
        .strikeInColumn(4, { 3 }, { rc(1, 4), rc(2, 4) })
        .strikeInBox(1, { 3 }, { rc(1, 1), rc(2, 1) })
        .strikeInBox(2, { 3 }, { rc(1, 4), rc(2, 4) });
}

// Hidden: only r1c1 holds just 3 and 7; 3 in row 2 lies only in r2c1 and r2c4, and in column 4
// (so in box 2) only in r1c4 and r2c4.
Position hidden()
{
    return Position()
        .only(1, 1, { 3, 7 })
        .strikeInRow(2, { 3 }, { rc(2, 1), rc(2, 4) })
        .strikeInColumn(4, { 3 }, { rc(1, 4), rc(2, 4) })
        .strikeInBox(2, { 3 }, { rc(1, 4), rc(2, 4) });
}

// Type 4 as above, but r2c1 lost 7 to reasoning: were r2c4 7, r2c1 would still be 3. A row of
// its own, after the XY-chain.
Position typeFourMissingMark()
{
    return typeFour().strike({ rc(2, 1) }, { 7 });
}

// Type 2 as above, but r2c1 lost 7 to reasoning; without 3 in r2c5 and r2c6, r2c4, r1c4 and
// r2c1 are an XYZ-wing that strikes nothing.
Position typeTwoMissingMark()
{
    return typeTwo().strike({ rc(2, 1) }, { 7 }).strike({ rc(2, 5), rc(2, 6) }, { 3 });
}

// Type 3: the roof holds 5 and 8 beside the pair, and r2c7 only 5 and 8, so r2c7 and the roof's
// corner that is not of the pair are a naked pair in row 2.
Position typeThree()
{
    return Position()
        .only(1, 1, { 3, 7 })
        .only(1, 4, { 3, 7 })
        .only(2, 1, { 3, 5, 7 })
        .only(2, 4, { 3, 7, 8 })
        .only(2, 7, { 5, 8 })
        .strikeInRow(1, { 3, 7 }, { rc(1, 1), rc(1, 4) });
}

// Type 5: only r1c1 holds just 3 and 7; the other corners hold 3, 7 and 9.
Position typeFiveOfOneCorner()
{
    return Position()
        .only(1, 1, { 3, 7 })
        .only(1, 4, { 3, 7, 9 })
        .only(2, 1, { 3, 7, 9 })
        .only(2, 4, { 3, 7, 9 });
}

// Type 5 of two opposite corners, r1c1 and r2c4, of only 3 and 7.
Position typeFiveOfTwoCorners()
{
    return Position()
        .only(1, 1, { 3, 7 })
        .only(2, 4, { 3, 7 })
        .only(1, 4, { 3, 7, 9 })
        .only(2, 1, { 3, 7, 9 });
}

// Type 6: r1c1 and r2c4 hold only 3 and 7, and 3 lies in rows 1 and 2, columns 1 and 4 and
// boxes 1 and 2 only on the corners, so the X-wing strikes nothing.
Position typeSix()
{
    return Position()
        .only(1, 1, { 3, 7 })
        .only(2, 4, { 3, 7 })
        .strikeInRow(1, { 3 }, { rc(1, 1), rc(1, 4) })
        .strikeInRow(2, { 3 }, { rc(2, 1), rc(2, 4) })
        .strikeInColumn(1, { 3 }, { rc(1, 1), rc(2, 1) })
        .strikeInColumn(4, { 3 }, { rc(1, 4), rc(2, 4) })
        .strikeInBox(1, { 3 }, { rc(1, 1), rc(2, 1) })
        .strikeInBox(2, { 3 }, { rc(1, 4), rc(2, 4) });
}

class RectangleWithoutUniqueness : public ::testing::TestWithParam<Position (*)()>
{ };

TEST_P(RectangleWithoutUniqueness, IsNotTriedUnlessThePuzzleIsKnownToHaveOneSolution)
{
    const Position position = GetParam()();
    const auto step = solver::nextStep(position.digits, position.marks);
    EXPECT_FALSE(step && step->technique >= Technique::UniqueRectangle
        && step->technique <= Technique::BugPlusOne);
}

INSTANTIATE_TEST_SUITE_P(Types, RectangleWithoutUniqueness,
    ::testing::Values(typeTwo, typeThree, typeFour, typeFiveOfOneCorner, typeSix, hidden));

class RectangleReplay : public ::testing::TestWithParam<Position (*)()>
{ };

// Placing any digit the step strikes leaves the four corners only the pair, a second solution.
TEST_P(RectangleReplay, EachDigitStruckWouldLeaveADeadlyPattern)
{
    const Position position = GetParam()();
    const auto step = solver::nextStep(position.digits, position.marks, solver::Uniqueness::Known);
    ASSERT_TRUE(step.has_value());
    EXPECT_TRUE(written::rectangleChecks(*step, { position.digits, position.marks }))
        << solver::describe(*step);
}

INSTANTIATE_TEST_SUITE_P(Types, RectangleReplay,
    ::testing::Values(typeTwo, typeTwoMissingMark, typeThree, typeFour, typeFourMissingMark,
        typeFiveOfOneCorner, typeFiveOfTwoCorners, typeSix, hidden));

INSTANTIATE_TEST_SUITE_P(UniqueRectangles, TechniqueTable,
    ::testing::Values(
        // One of the roof's corners is 9, and the rest of row 2 sees both.
        TechniqueCase { "TypeTwo", typeTwo,
            { Technique::UniqueRectangleType2, { rc(1, 1), rc(1, 4), rc(2, 1), rc(2, 4) }, { 3, 7 },
                {}, std::nullopt,
                each({ rc(2, 2), rc(2, 3), rc(2, 5), rc(2, 6), rc(2, 7), rc(2, 8), rc(2, 9) },
                    { 9 }) },
            "Unique rectangle type 2: r1c1 and r1c4 hold only 3 and 7, and r2c1 and r2c4 hold "
            "only 3, 7 and 9; were neither 9, the four cells could swap 3 and 7 and the puzzle "
            "would have two solutions, so one of them is 9, and 9 goes from r2c2, r2c3, r2c5, "
            "r2c6, r2c7, r2c8, r2c9",
            solver::Uniqueness::Known },
        // One of the roof's corners is 3; were the other 7, the four would be 3 and 7.
        TechniqueCase { "TypeFour", typeFour,
            { Technique::UniqueRectangleType4, { rc(1, 1), rc(1, 4), rc(2, 1), rc(2, 4) }, { 3, 7 },
                { rowUnit(2) }, std::nullopt, each({ rc(2, 1), rc(2, 4) }, { 7 }) },
            "Unique rectangle type 4: r1c1 and r1c4 hold only 3 and 7, and in row 2, 3 fits only "
            "in r2c1 and r2c4; were one of these 7, the other would be 3 and the four cells "
            "could swap them, so the puzzle would have two solutions, and 7 goes from r2c1, "
            "r2c4",
            solver::Uniqueness::Known },
        TechniqueCase { "TypeTwoMissingMark", typeTwoMissingMark,
            { Technique::UniqueRectangleMissingMark, { rc(1, 1), rc(1, 4), rc(2, 1), rc(2, 4) },
                { 3, 7 }, {}, std::nullopt,
                each({ rc(2, 2), rc(2, 3), rc(2, 5), rc(2, 6), rc(2, 7), rc(2, 8), rc(2, 9) },
                    { 9 }) },
            "Unique rectangle missing a mark: r1c1 and r1c4 hold only 3 and 7, and r2c1 and "
            "r2c4 hold only 3, 7 and 9; were neither 9, the four cells could swap 3 and 7 and "
            "the puzzle would have two solutions, so one of them is 9, and 9 goes from r2c2, "
            "r2c3, r2c5, r2c6, r2c7, r2c8, r2c9",
            solver::Uniqueness::Known },
        TechniqueCase { "TypeFourMissingMark", typeFourMissingMark,
            { Technique::UniqueRectangleMissingMark, { rc(1, 1), rc(1, 4), rc(2, 1), rc(2, 4) },
                { 3, 7 }, { rowUnit(2) }, std::nullopt, each({ rc(2, 4) }, { 7 }) },
            "Unique rectangle missing a mark: r1c1 and r1c4 hold only 3 and 7, and in row 2, 3 "
            "fits only in r2c1 and r2c4; were one of these 7, the other would be 3 and the four "
            "cells could swap them, so the puzzle would have two solutions, and 7 goes from r2c4",
            solver::Uniqueness::Known },
        // One of the roof's corners is 5 or 8, and with r2c7 it holds both in row 2.
        TechniqueCase { "TypeThree", typeThree,
            { Technique::UniqueRectangleType3, { rc(1, 1), rc(1, 4), rc(2, 1), rc(2, 4), rc(2, 7) },
                { 3, 7, 5, 8 }, { rowUnit(2) }, std::nullopt,
                each({ rc(2, 2), rc(2, 3), rc(2, 5), rc(2, 6), rc(2, 8), rc(2, 9) }, { 5, 8 }) },
            "Unique rectangle type 3: r1c1 and r1c4 hold only 3 and 7; were r2c1 and r2c4 only "
            "3 and 7 too, the four cells could swap them and the puzzle would have two "
            "solutions, so one of them holds more; with r2c7, that makes a naked pair of 5 and "
            "8 in row 2, so 5 and 8 go from r2c2, r2c3, r2c5, r2c6, r2c8, r2c9",
            solver::Uniqueness::Known },
        // One of three corners is 9; r2c5 and r2c6 see r1c4 through box 2, the others by row 2.
        TechniqueCase { "TypeFiveOfOneCorner", typeFiveOfOneCorner,
            { Technique::UniqueRectangleType5, { rc(1, 1), rc(1, 4), rc(2, 1), rc(2, 4) }, { 3, 7 },
                {}, std::nullopt, each({ rc(2, 5), rc(2, 6) }, { 9 }) },
            "Unique rectangle type 5: r1c1 holds only 3 and 7, and r1c4, r2c1 and r2c4 hold "
            "only 3, 7 and 9; were none of them 9, the four cells could swap 3 and 7 and the "
            "puzzle would have two solutions, so one of them is 9, and 9 goes from r2c5, r2c6",
            solver::Uniqueness::Known },
        // One of r1c4 and r2c1 is 9: the cells of row 1 in box 1 and of row 2 in box 2 see both.
        TechniqueCase { "TypeFiveOfTwoCorners", typeFiveOfTwoCorners,
            { Technique::UniqueRectangleType5, { rc(1, 1), rc(2, 4), rc(1, 4), rc(2, 1) }, { 3, 7 },
                {}, std::nullopt, each({ rc(1, 2), rc(1, 3), rc(2, 5), rc(2, 6) }, { 9 }) },
            "Unique rectangle type 5: r1c1 and r2c4 hold only 3 and 7, and r1c4 and r2c1 hold "
            "only 3, 7 and 9; were none of them 9, the four cells could swap 3 and 7 and the "
            "puzzle would have two solutions, so one of them is 9, and 9 goes from r1c2, r1c3, "
            "r2c5, r2c6",
            solver::Uniqueness::Known },
        // Were r1c4 3, r1c1 and r2c4 would be 7 and row 2 would put 3 in r2c1.
        TechniqueCase { "TypeSix", typeSix,
            { Technique::UniqueRectangleType6, { rc(1, 1), rc(2, 4), rc(1, 4), rc(2, 1) }, { 3, 7 },
                { rowUnit(1), rowUnit(2), columnUnit(1), columnUnit(4) }, std::nullopt,
                each({ rc(1, 4), rc(2, 1) }, { 3 }) },
            "Unique rectangle type 6: r1c1 and r2c4 hold only 3 and 7, and in their rows and "
            "columns 3 fits only in the four corners; were one of r1c4 and r2c1 3, the other "
            "would be 3 too, r1c1 and r2c4 7, and the four cells could swap them, so the puzzle "
            "would have two solutions, and 3 goes from r1c4, r2c1",
            solver::Uniqueness::Known },
        // Were r2c4 7, its row and column would put 3 in r2c1 and r1c4, and r1c1 would be 7.
        TechniqueCase { "Hidden", hidden,
            { Technique::HiddenUniqueRectangle, { rc(1, 1), rc(2, 1), rc(1, 4), rc(2, 4) },
                { 3, 7 }, { rowUnit(2), columnUnit(4) }, std::nullopt, each({ rc(2, 4) }, { 7 }) },
            "Hidden unique rectangle: r1c1 holds only 3 and 7, and 3 fits only in r2c1 and r2c4 "
            "in row 2 and only in r1c4 and r2c4 in column 4; were r2c4 7, r2c1 and r1c4 would "
            "be 3, r1c1 7, and the four cells could swap them, so the puzzle would have two "
            "solutions, and 7 goes from r2c4",
            solver::Uniqueness::Known }),
    caseName);

} // namespace techniques
