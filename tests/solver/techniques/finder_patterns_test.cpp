#include "technique_case.h"
#include "techniques/group_places.h"
#include "techniques/seen_by_all.h"

#include <cstdint>

// What several finders share: a digit's places in a group, counted as the
// group lists its cells, and the marks struck from every cell that sees all
// of a few cells. The places and cells below are worked out by hand.
namespace techniques {
namespace {

    struct GroupPlacesCase
    {
        std::string name;
        std::function<Position()> position;
        int unit;
        int digit;
        std::uint16_t places;
        std::vector<int> cells;
    };

    std::string placesCaseName(const ::testing::TestParamInfo<GroupPlacesCase> &info)
    {
        return info.param.name;
    }

    class GroupPlacesTable : public ::testing::TestWithParam<GroupPlacesCase>
    { };

    TEST_P(GroupPlacesTable, AreTheGroupsCellsThatHoldTheMark)
    {
        const GroupPlacesCase &c = GetParam();
        const Position position = c.position();
        EXPECT_EQ(solver::digitPlaces(position.marks, c.unit, c.digit), c.places);
        const solver::GroupCells cells = solver::digitCells(position.marks, c.unit, c.digit);
        EXPECT_EQ(std::vector<int>(cells.begin(), cells.end()), c.cells);
    }

    INSTANTIATE_TEST_SUITE_P(GroupPlaces, GroupPlacesTable,
        ::testing::Values(
            // Box 6 is read across, then down: r4c7 is place 0, r5c9 place 5, r6c8 place 7.
            GroupPlacesCase { "BoxAcrossThenDown",
                [] {
                    return Position().strikeInBox(6, { 7 }, { rc(4, 7), rc(5, 9), rc(6, 8) });
                },
                boxUnit(6), 7, 0b10100001, { rc(4, 7), rc(5, 9), rc(6, 8) } },
            GroupPlacesCase { "ColumnDown",
                [] {
                    return Position().strikeInColumn(3, { 2 }, { rc(2, 3), rc(9, 3) });
                },
                columnUnit(3), 2, 0b100000010, { rc(2, 3), rc(9, 3) } },
            GroupPlacesCase { "RowAcross",
                [] {
                    return Position().strikeInRow(8, { 9 }, { rc(8, 2), rc(8, 4), rc(8, 6) });
                },
                rowUnit(8), 9, 0b000101010, { rc(8, 2), rc(8, 4), rc(8, 6) } },
            GroupPlacesCase { "NoPlaceLeft", [] { return Position().strikeInRow(1, { 4 }, {}); },
                rowUnit(1), 4, 0, {} }),
        placesCaseName);

    struct SeenByAllCase
    {
        std::string name;
        std::function<Position()> position;
        int digit;
        std::vector<int> given;
        std::vector<Elimination> struck;
    };

    std::string seenCaseName(const ::testing::TestParamInfo<SeenByAllCase> &info)
    {
        return info.param.name;
    }

    class SeenByAllTable : public ::testing::TestWithParam<SeenByAllCase>
    { };

    TEST_P(SeenByAllTable, StrikesTheMarksOfEveryCellThatSeesThemAll)
    {
        const SeenByAllCase &c = GetParam();
        const Position position = c.position();
        EXPECT_EQ(solver::seenByAll(position.marks, c.digit, c.given), c.struck);
    }

    // The digit 4 only in the two far cells, in r1c1, which sees neither, and in
    // r2c8, where their lines cross; r7c3, where they cross too, lacks it.
    Position fourOnCrossingLines()
    {
        return Position().strikeWhere(
            [](int) { return true; }, { 4 }, { rc(2, 3), rc(7, 8), rc(1, 1), rc(2, 8) });
    }

    INSTANTIATE_TEST_SUITE_P(SeenByAll, SeenByAllTable,
        ::testing::Values(
            SeenByAllCase { "TwoCellsOfARow", [] { return Position(); }, 5, { rc(1, 1), rc(1, 5) },
                each({ rc(1, 2), rc(1, 3), rc(1, 4), rc(1, 6), rc(1, 7), rc(1, 8), rc(1, 9) },
                    { 5 }) },
            SeenByAllCase { "TwoCellsOfARowAndABox", [] { return Position(); }, 6,
                { rc(1, 1), rc(1, 2) },
                each({ rc(1, 3), rc(1, 4), rc(1, 5), rc(1, 6), rc(1, 7), rc(1, 8), rc(1, 9),
                         rc(2, 1), rc(2, 2), rc(2, 3), rc(3, 1), rc(3, 2), rc(3, 3) },
                    { 6 }) },
            SeenByAllCase { "FarCellsWhereTheirLinesCross", fourOnCrossingLines, 4,
                { rc(2, 3), rc(7, 8) }, each({ rc(2, 8) }, { 4 }) },
            SeenByAllCase { "FarCellsTheOtherWayRound", fourOnCrossingLines, 4,
                { rc(7, 8), rc(2, 3) }, each({ rc(2, 8) }, { 4 }) },
            // A pivot and two pincers: only the pivot's box on the row sees all three.
            SeenByAllCase { "PivotAndTwoPincers", [] { return Position(); }, 3,
                { rc(1, 1), rc(1, 5), rc(2, 2) }, each({ rc(1, 2), rc(1, 3) }, { 3 }) }),
        seenCaseName);

} // namespace
} // namespace techniques
