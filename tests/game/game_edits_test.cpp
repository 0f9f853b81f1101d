// The game's edits: presses, the keys' commands, undo and redo, paste.
#include "game_fixture.h"

#include "board_file.h"
#include "puzzle_text.h"

#include <stdexcept>

namespace {

struct PressCase
{
    const char *name;
    Press button;
    // What the press echoes: column, row, square, then the button's letter, blank for Middle.
    const char *echo;
    std::uint16_t value; // of cell (2, 7) afterwards
    const char *marks; // its flags afterwards
    // Whether outcome.changed names the cell.
    bool changed;
};

class GamePress : public GameTest, public ::testing::WithParamInterface<PressCase>
{ };

// Cell (2, 7) holds a 4 with the marks 1 and 5 before each press on its square 5.
TEST_P(GamePress, EditsTheCellEchoesAndRedrawsIt)
{
    Board[2][7].Value = 4;
    // Two pencil marks beside a placed 4, so each press shows what it does to both the value and
    // the marks.
    Board[2][7].Candidates[1] = Board[2][7].Candidates[5] = 1;
    const Outcome outcome = game.press(GetParam().button, 2, 7, 5);
    EXPECT_EQ(outcome.echo, GetParam().echo);
    EXPECT_EQ(Board[2][7].Value, GetParam().value);
    EXPECT_EQ(marksAt(2, 7), GetParam().marks);
    EXPECT_EQ(outcome.redraw, (ChangedCells { { 2, 7 } }));
    // A press that edits nothing still redraws the cell but lists no change.
    const ChangedCells changed = GetParam().changed ? ChangedCells { { 2, 7 } } : ChangedCells {};
    EXPECT_EQ(outcome.changed, changed);
    // A press touches one cell, never the whole board.
    EXPECT_FALSE(outcome.wholeBoard);
}

// On square 5, Left turns mark 5 off and the cell's 4 goes too, leaving value 0 and marks "1".
// Right places 5 and keeps both marks. Middle echoes with a blank letter and changes nothing.
INSTANTIATE_TEST_SUITE_P(Presses, GamePress,
    ::testing::Values(PressCase { "Left", Press::Left, "2 7 5 L", 0, "1", true },
        PressCase { "Right", Press::Right, "2 7 5 R", 5, "15", true },
        PressCase { "Middle", Press::Middle, "2 7 5 ", 4, "15", false }),
    [](const auto &info) { return info.param.name; });

struct MoveCase
{
    const char *name;
    CellPosition from;
    Command command;
    CellPosition to;
};

class GameMove : public GameTest, public ::testing::WithParamInterface<MoveCase>
{ };

TEST_P(GameMove, MovesTheCursorStoppingAtTheEdge)
{
    game.moveCursor(GetParam().from.col, GetParam().from.row);
    const Outcome outcome = game.run(GetParam().command);
    EXPECT_EQ(game.cursor(), GetParam().to);
    EXPECT_TRUE(outcome.cursorMoved);
    EXPECT_TRUE(outcome.showBoard);
    // At an edge the cursor stays put, and its one cell is listed once rather than twice.
    const ChangedCells redrawn = GetParam().from == GetParam().to
        ? ChangedCells { GetParam().to }
        : ChangedCells { GetParam().from, GetParam().to };
    EXPECT_EQ(outcome.redraw, redrawn);
    // Moving edits no cell.
    EXPECT_TRUE(outcome.changed.empty());
}

using C = Command;
// Rows count down the board: Up lowers the row, and (8, 8) is the last cell.
INSTANTIATE_TEST_SUITE_P(Moves, GameMove,
    ::testing::Values(MoveCase { "Left", { 2, 7 }, C::MoveLeft, { 1, 7 } },
        MoveCase { "Right", { 2, 7 }, C::MoveRight, { 3, 7 } },
        MoveCase { "Up", { 2, 7 }, C::MoveUp, { 2, 6 } },
        MoveCase { "Down", { 2, 7 }, C::MoveDown, { 2, 8 } },
        MoveCase { "LeftAtTheEdge", { 0, 7 }, C::MoveLeft, { 0, 7 } },
        MoveCase { "DownAtTheEdge", { 2, 8 }, C::MoveDown, { 2, 8 } },
        MoveCase { "RowStart", { 2, 7 }, C::RowStart, { 0, 7 } },
        MoveCase { "RowEnd", { 2, 7 }, C::RowEnd, { 8, 7 } },
        MoveCase { "FirstCell", { 2, 7 }, C::FirstCell, { 0, 0 } },
        MoveCase { "LastCell", { 2, 7 }, C::LastCell, { 8, 8 } }),
    [](const auto &info) { return info.param.name; });

TEST_F(GameTest, TheFirstKeyShowsTheCursorWhereItIs)
{
    // A new game starts with the cursor hidden.
    EXPECT_FALSE(game.cursorShown());
    // The first key both shows the cursor and acts, placing at (0, 0) and echoing as a right press
    // there would.
    const Outcome outcome = game.run(Command::Place, 7);
    EXPECT_TRUE(game.cursorShown());
    EXPECT_TRUE(outcome.cursorMoved);
    EXPECT_EQ(Board[0][0].Value, 7);
    EXPECT_EQ(outcome.echo, "0 0 7 R");
}

TEST_F(GameTest, KeysEditTheCursorsCellAsPressesWould)
{
    game.moveCursor(2, 7);
    game.run(Command::Mark, 3);
    game.run(Command::Mark, 8);
    EXPECT_EQ(marksAt(2, 7), "38");
    game.run(Command::Place, 6);
    EXPECT_EQ(Board[2][7].Value, 6);
    // Empty takes the value alone.
    const Outcome emptied = game.run(Command::Empty);
    EXPECT_EQ(Board[2][7].Value, 0);
    EXPECT_EQ(marksAt(2, 7), "38"); // the marks stay
    EXPECT_EQ(emptied.changed, (ChangedCells { { 2, 7 } }));
    EXPECT_FALSE(emptied.echo); // emptying is no press
}

// Each kind of change is one undo step that brings back the exact board,
// and redo makes it again.
struct ChangeCase
{
    const char *name;
    // Captureless lambdas convert to this pointer.
    Outcome (*change)(Game &);
};

class GameUndo : public GameTest, public ::testing::WithParamInterface<ChangeCase>
{ };

TEST_P(GameUndo, OneUndoBringsBackTheBoardAndRedoTheChange)
{
    Board[2][7].Value = 4;
    Board[7][2].Candidates[3] = Board[7][2].Candidates[9] = 1;
    // 12 is no digit from 1 to 9, so undo must bring back the raw value, not just digits.
    Board[8][8].Value = 12; // from a file: no digit
    const TBoard before = Board;
    const Outcome outcome = GetParam().change(game);
    const TBoard after = Board;
    // Each change must alter the board, or the undo checks below would pass without testing
    // anything.
    ASSERT_FALSE(boardIs(before));
    // changed names exactly the cells that differ, and the undo below names the same ones back.
    EXPECT_EQ(outcome.changed, changedCells(before, after));
    const Outcome undone = game.run(Command::Undo);
    EXPECT_TRUE(boardIs(before));
    EXPECT_EQ(undone.changed, changedCells(before, after));
    game.run(Command::Redo);
    EXPECT_TRUE(boardIs(after));
}

INSTANTIATE_TEST_SUITE_P(Changes, GameUndo,
    ::testing::Values(
        ChangeCase { "Press", [](Game &g) { return g.press(Press::Right, 7, 2, 6); } },
        ChangeCase { "Clear", [](Game &g) { return g.clear(); } },
        ChangeCase { "Candidates", [](Game &g) { return g.computeCandidates(); } },
        ChangeCase { "Paste", [](Game &g) { return g.paste(Puzzle); } },
        ChangeCase { "Deal", [](Game &g) { return g.deal(solver::gridFromText(Puzzle)); } }),
    [](const auto &info) { return info.param.name; });

TEST_F(GameTest, UndoWithNothingToUndoChangesNothingAndDrawsNothing)
{
    // With an empty history, Undo draws and shows nothing and the board stays zero.
    const Outcome outcome = game.run(Command::Undo);
    EXPECT_TRUE(outcome.redraw.empty());
    EXPECT_FALSE(outcome.showBoard);
    EXPECT_TRUE(boardIs(TBoard {}));
}

TEST_F(GameTest, PasteReadsAnotherWindowsBoardFileWithItsMarks)
{
    TBoard board {};
    board[2][7].Value = 300; // kept as it is: no puzzle text could say this
    board[7][2].Candidates[4] = 1;
    // The board file carries values and marks, pasted as they stand.
    game.paste(formatBoardFile(board));
    EXPECT_TRUE(boardIs(board));
}

TEST_F(GameTest, PasteOfNoPuzzleSaysWhyAndChangesNothing)
{
    Board[2][7].Value = 4;
    const TBoard before = Board;
    // One cell short of the 81 a puzzle line needs.
    const std::string eighty(80, '1');
    try {
        game.paste(eighty);
        FAIL() << "pasted";
    } catch (const std::runtime_error &refusal) {
        EXPECT_STREQ(refusal.what(),
            "The text is not a puzzle: expected 81 cells (digits 1-9, with 0 or . for an empty "
            "cell), or a pencil-mark grid of 9 rows of 9 cells; found 80 cells.");
    }
    EXPECT_TRUE(boardIs(before));
    // The refused paste left no step to undo.
    EXPECT_TRUE(game.run(Command::Undo).changed.empty());
}

TEST_F(GameTest, CopyGivesThePuzzleLineThePencilMarkGridAndTheBoardFile)
{
    game.paste(Puzzle);
    // Marks added after the paste show in the pencil-mark grid and in the board file, but not in
    // the puzzle line.
    Board[2][0].Candidates[1] = Board[2][0].Candidates[2] = 1;
    EXPECT_EQ(game.copy(false).text, Puzzle);
    EXPECT_EQ(game.copy(true).text, formatPencilMarkGrid(Board));
    // The board file keeps the marks even in the copy whose text is the bare puzzle line.
    EXPECT_EQ(readBoardText(game.copy(false).boardFile)[2][0].Candidates[2], 1);
}

} // namespace
