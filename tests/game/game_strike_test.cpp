// The choice that strikes a placed digit from its peers' pencil marks.
#include "game_fixture.h"

#include "reference_rules.h"

#include <algorithm>

namespace {

enum class Placed { ByRightPress, ByKey };

struct StrikeCase
{
    const char *name;
    bool choiceOn;
    Placed by;
    int col;
    int row;
    int digit;
};

// Some marks on and some off in every cell, and a few digits placed, the
// cells' marks kept under them.
TBoard markedBoard()
{
    TBoard board {};
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            for (int d = 1; d <= DigitCount; ++d)
                board[col][row].Candidates[d] = (col * 7 + row * 3 + d) % 4 != 0;
    board[0][7].Value = 3;
    board[5][5].Value = 9;
    board[7][1].Value = 6;
    return board;
}

// Two different cells are peers when one of the rules' groups holds both.
bool peers(int col, int row, int c, int r)
{
    if (col == c && row == r)
        return false;
    return std::ranges::any_of(referenceGroups(), [&](const auto &group) {
        return std::ranges::count(group, std::pair { col, row })
            && std::ranges::count(group, std::pair { c, r });
    });
}

void PrintTo(const StrikeCase &strike, std::ostream *out)
{
    *out << strike.name;
}

class GameStrike : public GameTest, public ::testing::WithParamInterface<StrikeCase>
{
protected:
    void place()
    {
        const StrikeCase &p = GetParam();
        if (p.by == Placed::ByRightPress) {
            game.press(Press::Right, p.col, p.row, p.digit);
            return;
        }
        game.moveCursor(p.col, p.row);
        game.run(Command::Place, p.digit);
    }
};

TEST_P(GameStrike, StrikesExactlyThePeersMarksOfTheDigitInOneUndoStep)
{
    const StrikeCase &p = GetParam();
    Board = markedBoard();
    const TBoard before = Board;
    if (p.choiceOn)
        game.run(Command::StrikeFromPeers);
    EXPECT_EQ(game.strikesFromPeers(), p.choiceOn);
    place();

    TBoard expected = before;
    expected[p.col][p.row].Value = std::uint16_t(p.digit);
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r)
            if (p.choiceOn && peers(p.col, p.row, c, r))
                expected[c][r].Candidates[p.digit] = 0;
    EXPECT_TRUE(boardIs(expected));

    game.run(Command::Undo);
    EXPECT_TRUE(boardIs(before));
    EXPECT_FALSE(game.canUndo());
}

INSTANTIATE_TEST_SUITE_P(Placements, GameStrike,
    ::testing::Values(StrikeCase { "RightPressOn", true, Placed::ByRightPress, 2, 7, 5 },
        StrikeCase { "KeyOn", true, Placed::ByKey, 4, 1, 8 },
        StrikeCase { "KeyOnOverADigit", true, Placed::ByKey, 7, 1, 2 },
        StrikeCase { "RightPressOff", false, Placed::ByRightPress, 2, 7, 5 },
        StrikeCase { "KeyOff", false, Placed::ByKey, 4, 1, 8 }),
    [](const auto &info) { return info.param.name; });

// Each peer whose mark goes is drawn again and told to the screen reader.
TEST_F(GameTest, AStruckPeerIsChangedAndDrawnAgain)
{
    Board[2][7].Candidates[5] = Board[2][0].Candidates[5] = Board[8][7].Candidates[5] = 1;
    Board[1][6].Candidates[5] = Board[3][6].Candidates[5] = 1; // (3, 6) is in another box
    game.run(Command::StrikeFromPeers);
    const Outcome outcome = game.press(Press::Right, 2, 7, 5);
    const ChangedCells struck { { 1, 6 }, { 2, 0 }, { 2, 7 }, { 8, 7 } };
    EXPECT_EQ(outcome.changed, struck);
    EXPECT_EQ(outcome.redraw, struck);
    EXPECT_EQ(marksAt(3, 6), "5");
    EXPECT_EQ(marksAt(2, 7), "5"); // the cell's own marks stay under its digit
}

TEST_F(GameTest, TheChoiceIsOffAtStartAndTurnsOverEachTime)
{
    EXPECT_FALSE(game.strikesFromPeers());
    game.run(Command::StrikeFromPeers);
    EXPECT_TRUE(game.strikesFromPeers());
    game.run(Command::StrikeFromPeers);
    EXPECT_FALSE(game.strikesFromPeers());
}

} // namespace
