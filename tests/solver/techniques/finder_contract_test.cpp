#include "puzzles.h"
#include "technique_case.h"
#include "techniques/finders.h"

// Every finder tells each step it finds, not only the first, and stops as soon
// as it is told to. The steps below are worked out by hand.
namespace techniques {
namespace {

    struct Told
    {
        std::vector<Step> steps;
        std::size_t stopAfter = 100;
        bool operator()(const Step &step)
        {
            steps.push_back(step);
            return steps.size() < stopAfter;
        }
    };

    Position solvedLess(std::initializer_list<int> emptied)
    {
        Position position;
        for (int row = 1; row <= 9; ++row)
            position.row(
                row, std::string(puzzles::Solved).substr(std::size_t(row - 1) * 9, 9).c_str());
        position.marks.fill(0);
        for (int cell : emptied) {
            position.marks[cell] = solver::digitBit(position.digits[cell]);
            position.digits[cell] = 0;
        }
        return position;
    }

    std::vector<int> placedCells(const std::vector<Step> &steps)
    {
        std::vector<int> cells;
        for (const Step &step : steps)
            cells.push_back(step.placement->cell);
        return cells;
    }

    // The solved board less r1c1 (5), r5c5 (5) and r9c9 (9): each is the last cell of its
    // box, row and column, told boxes first, then rows, then columns.
    TEST(FinderContract, TellsEveryFullHouseInScanOrder)
    {
        const Position position = solvedLess({ rc(1, 1), rc(5, 5), rc(9, 9) });
        Told told;
        EXPECT_TRUE(solver::findFullHouse(position.digits, position.marks, std::ref(told)));
        const std::vector<int> order { rc(1, 1), rc(5, 5), rc(9, 9) };
        std::vector<int> expected = order;
        expected.insert(expected.end(), order.begin(), order.end());
        expected.insert(expected.end(), order.begin(), order.end());
        EXPECT_EQ(placedCells(told.steps), expected);
        EXPECT_EQ(told.steps[0].units, std::vector<int> { boxUnit(1) });
        EXPECT_EQ(told.steps[3].units, std::vector<int> { rowUnit(1) });
        EXPECT_EQ(told.steps[8].units, std::vector<int> { columnUnit(9) });
        EXPECT_EQ(told.steps[2].placement, (Placement { rc(9, 9), 9 }));
    }

    TEST(FinderContract, StopsWhenToldTo)
    {
        const Position position = solvedLess({ rc(1, 1), rc(5, 5), rc(9, 9) });
        Told told;
        told.stopAfter = 2;
        EXPECT_FALSE(solver::findFullHouse(position.digits, position.marks, std::ref(told)));
        EXPECT_EQ(placedCells(told.steps), (std::vector<int> { rc(1, 1), rc(5, 5) }));
    }

    TEST(FinderContract, TellsEveryNakedSingleByCell)
    {
        const Position position = solvedLess({ rc(9, 9), rc(1, 1), rc(5, 5) });
        Told told;
        EXPECT_TRUE(solver::findNakedSingle(position.digits, position.marks, std::ref(told)));
        EXPECT_EQ(placedCells(told.steps), (std::vector<int> { rc(1, 1), rc(5, 5), rc(9, 9) }));
    }

    // The 4 only in c3 and c7 of rows 6 and 8, the 7 only in c2 and c5 of rows 1 and 3: two
    // X-wings, the 4's first (digits in turn), each striking its digit from the rest of its
    // columns.
    TEST(FinderContract, TellsEachFishOfTheBoard)
    {
        Position position;
        position.strikeInRow(6, { 4 }, { rc(6, 3), rc(6, 7) })
            .strikeInRow(8, { 4 }, { rc(8, 3), rc(8, 7) })
            .strikeInRow(1, { 7 }, { rc(1, 2), rc(1, 5) })
            .strikeInRow(3, { 7 }, { rc(3, 2), rc(3, 5) });
        Told told;
        EXPECT_TRUE(solver::findFish(position.digits, position.marks, 2, std::ref(told)));
        ASSERT_EQ(told.steps.size(), 2u);
        EXPECT_EQ(told.steps[0].digits, std::vector<int> { 4 });
        EXPECT_EQ(
            told.steps[0].cells, (std::vector<int> { rc(6, 3), rc(6, 7), rc(8, 3), rc(8, 7) }));
        EXPECT_EQ(told.steps[0].eliminations.size(), 14u);
        EXPECT_EQ(told.steps[1].digits, std::vector<int> { 7 });
        EXPECT_EQ(told.steps[1].units,
            (std::vector<int> { rowUnit(1), rowUnit(3), columnUnit(2), columnUnit(5) }));
        EXPECT_EQ(told.steps[1].eliminations.front(), (Elimination { rc(2, 2), 7 }));
        EXPECT_EQ(told.steps[1].eliminations.back(), (Elimination { rc(9, 5), 7 }));
    }

    // The first step a finder tells is the hint's: the same position, the same step.
    TEST(FinderContract, FirstToldIsTheHint)
    {
        Position position;
        position.strikeInRow(6, { 4 }, { rc(6, 3), rc(6, 7) })
            .strikeInRow(8, { 4 }, { rc(8, 3), rc(8, 7) });
        Told told;
        told.stopAfter = 1;
        EXPECT_FALSE(solver::findFish(position.digits, position.marks, 2, std::ref(told)));
        const auto hint = solver::nextStep(position.digits, position.marks);
        ASSERT_TRUE(hint);
        EXPECT_EQ(told.steps.front(), *hint);
    }

} // namespace
} // namespace techniques
