// The highlighted digit: which cells it tints, and what each change redraws.
#include "game_fixture.h"

#include <algorithm>
#include <utility>

namespace {

using C = Command;

struct HighlightCase
{
    const char *name;
    std::vector<std::pair<Command, int>> commands;
    int highlighted; // afterwards
    ChangedCells redrawn; // by the last command, in any order
};

// A 5 placed at (2, 7) and a 3 at (0, 8); the pencil mark 5 on at (4, 4),
// the 3 at (6, 1), and 5 under the digit at (0, 8), which shows no mark.
class HighlightBoard : public GameTest
{
protected:
    HighlightBoard()
    {
        Board[2][7].Value = 5;
        Board[0][8].Value = 3;
        Board[0][8].Candidates[5] = 1;
        Board[4][4].Candidates[5] = 1;
        Board[6][1].Candidates[3] = 1;
    }
};

class GameHighlight : public HighlightBoard, public ::testing::WithParamInterface<HighlightCase>
{ };

TEST_P(GameHighlight, RedrawsTheCellsWhoseTintChanges)
{
    const TBoard before = Board;
    Outcome last;
    int highlightedBefore = 0;
    for (const auto &[command, digit] : GetParam().commands) {
        highlightedBefore = game.highlighted();
        last = game.run(command, digit);
    }
    EXPECT_EQ(game.highlighted(), GetParam().highlighted);
    ChangedCells redrawn = last.redraw;
    ChangedCells expected = GetParam().redrawn;
    const auto byPlace = [](CellPosition a, CellPosition b) {
        return std::pair(a.col, a.row) < std::pair(b.col, b.row);
    };
    std::ranges::sort(redrawn, byPlace);
    std::ranges::sort(expected, byPlace);
    EXPECT_EQ(redrawn, expected);
    EXPECT_EQ(last.showBoard, game.highlighted() != highlightedBefore); // a new highlight is seen
    EXPECT_TRUE(last.changed.empty());
    EXPECT_FALSE(last.wholeBoard);
    EXPECT_TRUE(boardIs(before));
}

const ChangedCells Fives = { { 2, 7 }, { 4, 4 } };
const ChangedCells Threes = { { 0, 8 }, { 6, 1 } };

INSTANTIATE_TEST_SUITE_P(Commands, GameHighlight,
    ::testing::Values(HighlightCase { "Five", { { C::Highlight, 5 } }, 5, Fives },
        HighlightCase {
            "FiveAgainTurnsItOff", { { C::Highlight, 5 }, { C::Highlight, 5 } }, 0, Fives },
        HighlightCase { "FiveThenThree", { { C::Highlight, 5 }, { C::Highlight, 3 } }, 3,
            { { 2, 7 }, { 4, 4 }, { 0, 8 }, { 6, 1 } } },
        HighlightCase { "Three", { { C::Highlight, 3 } }, 3, Threes },
        HighlightCase { "Off", { { C::Highlight, 5 }, { C::HighlightOff, 0 } }, 0, Fives },
        HighlightCase { "OffWithNoneOn", { { C::HighlightOff, 0 } }, 0, {} },
        HighlightCase { "ADigitNowhere", { { C::Highlight, 8 } }, 8, {} }),
    [](const auto &info) { return info.param.name; });

TEST_F(HighlightBoard, TintsPlacedDigitsAndMarksThatAreOn)
{
    game.run(C::Highlight, 5);
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            const HighlightTint expected = col == 2 && row == 7 ? HighlightTint::Digit
                : col == 4 && row == 4                          ? HighlightTint::Mark
                                                                : HighlightTint::None;
            EXPECT_EQ(game.tintAt(col, row), expected) << col << ", " << row;
        }
}

// The tint is the cell's as it stands after each change, the digit staying on.
TEST_F(HighlightBoard, FollowsEveryChangeOfTheBoard)
{
    game.run(C::Highlight, 5);
    game.press(Press::Right, 6, 1, 5);
    EXPECT_EQ(game.tintAt(6, 1), HighlightTint::Digit);
    game.run(C::Undo);
    EXPECT_EQ(game.tintAt(6, 1), HighlightTint::None);
    game.press(Press::Left, 6, 1, 5);
    EXPECT_EQ(game.tintAt(6, 1), HighlightTint::Mark);
    game.paste(Puzzle);
    EXPECT_EQ(game.tintAt(0, 0), HighlightTint::Digit); // r1c1 is a 5
    EXPECT_EQ(game.tintAt(2, 7), HighlightTint::None); // r8c3 is empty, without marks
    game.computeCandidates();
    EXPECT_EQ(game.tintAt(1, 1), HighlightTint::None); // r2c2: a 5 in its row and box
    EXPECT_EQ(game.tintAt(6, 2), HighlightTint::Mark); // r3c7: the solution's 5
    game.clear();
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            EXPECT_EQ(game.tintAt(col, row), HighlightTint::None);
    EXPECT_EQ(game.highlighted(), 5);
}

} // namespace
