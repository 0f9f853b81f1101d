// The positions of the solution path: one shown on the board in place of
// its own picture, and the board set there as one undo step.
#include "board_grid.h"
#include "game_fixture.h"
#include "hand_worked_paths.h"

#include <functional>
#include <tuple>

namespace {

// FourEmpty after its first step, the hidden single r1c2 = 3: each cell
// left of box 1 has the one digit its row and column allow.
solver::PathPosition afterTheHiddenSingle()
{
    solver::PathPosition position { solver::gridFromText(hand_worked::FourEmpty), {} };
    position.digits[1] = 3; // r1c2
    position.marks[0] = solver::digitBit(5); // r1c1
    position.marks[9] = solver::digitBit(6); // r2c1
    position.marks[10] = solver::digitBit(7); // r2c2
    return position;
}

const solver::Step FullHouseR1C1 { solver::Technique::FullHouse, { 0 }, { 5 }, { 0 },
    solver::Placement { 0, 5 }, {} };

class GamePathTest : public GameTest
{
protected:
    GamePathTest() { game.paste(hand_worked::FourEmpty); }
};

TEST_F(GamePathTest, AStepShownAtItsPositionLeavesTheBoardAsItIs)
{
    const TBoard before = Board;
    const Outcome shown = game.showStepAt(afterTheHiddenSingle(), FullHouseR1C1);
    EXPECT_TRUE(shown.wholeBoard);
    EXPECT_TRUE(boardIs(before));
    EXPECT_EQ(game.shownCell(1, 0).Value, 3); // r1c2, placed by the step before
    EXPECT_EQ(game.shownCell(0, 0).Value, 0);
    for (const auto &[col, row, mark] :
        { std::tuple(0, 0, 5), std::tuple(0, 1, 6), std::tuple(1, 1, 7) })
        for (int digit = 1; digit <= DigitCount; ++digit)
            EXPECT_EQ(game.shownCell(col, row).Candidates[digit] != 0, digit == mark);
    EXPECT_EQ(game.stepLookAt(0, 0).placed, 5);
    EXPECT_TRUE(game.stepLookAt(0, 0).pattern);

    EXPECT_TRUE(game.hideStep().wholeBoard);
    EXPECT_EQ(game.shownCell(1, 0).Value, 0);
    EXPECT_EQ(game.stepLookAt(0, 0), StepLook {});
}

TEST_F(GamePathTest, GoingToAPositionSetsDigitsAndMarksAsOneUndoStep)
{
    const TBoard before = Board;
    const Outcome went = game.goTo(afterTheHiddenSingle());
    EXPECT_EQ(went.changed.size(), 4u); // r1c2's digit, the three others' marks
    EXPECT_EQ(gridOf(Board), afterTheHiddenSingle().digits);
    EXPECT_EQ(marksAt(0, 0), "5");
    EXPECT_EQ(marksAt(0, 1), "6");
    EXPECT_EQ(marksAt(1, 1), "7");
    EXPECT_TRUE(game.givenAt(2, 0)); // the givens stand
    const TBoard there = Board;
    game.run(Command::Undo);
    EXPECT_TRUE(boardIs(before));
    game.run(Command::Redo);
    EXPECT_TRUE(boardIs(there));
}

// The shown position is of the board as it was: a change of the board, an
// undo too, gives the board its own picture back.
TEST_F(GamePathTest, AChangeOfTheBoardEndsTheShownPosition)
{
    for (const auto &change : std::vector<std::function<Outcome()>> {
             [&] { return game.press(Press::Left, 1, 1, 2); },
             [&] { return game.run(Command::Undo); },
             [&] { return game.goTo(afterTheHiddenSingle()); },
         }) {
        game.showStepAt(afterTheHiddenSingle(), FullHouseR1C1);
        EXPECT_TRUE(change().wholeBoard);
        EXPECT_FALSE(game.showingStep());
        EXPECT_EQ(game.shownCell(0, 0).Value, Board[0][0].Value);
        EXPECT_EQ(game.stepLookAt(0, 0), StepLook {});
    }
}

} // namespace
