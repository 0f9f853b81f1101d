// The colours a solver paints on cells and pencil marks: what each command
// and press paints, each one undo step, and a new board without them.
#include "board_file.h"
#include "game_fixture.h"
#include "temp_dir.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

using C = Command;

// A cell's colours as a test writes them: the cell's, then each mark's by digit.
struct Painted
{
    // Column first, as Board and coloursAt index a cell by column, then row.
    int col, row;
    // The cell's own colour. 0 stands for none, since every cell left off a list is expected to be
    // all zero.
    int cell;
    // Digit to colour for each painted mark. A digit left out is expected unpainted.
    std::map<int, int> marks;
};

// Every colour on the board is one of these, and every one of these is there.
::testing::AssertionResult coloursAre(const Game &game, const std::vector<Painted> &expected)
{
    // Value-initialised, so an empty list asks for a board with no colour at all. Any colour the
    // game paints that is not on the list fails.
    BoardColours want {};
    for (const Painted &p : expected) {
        want[p.col][p.row].cell = std::uint8_t(p.cell);
        for (const auto &[digit, colour] : p.marks)
            want[p.col][p.row].candidate(digit) = std::uint8_t(colour);
    }
    // Compares the whole entry, the cell's colour and its marks together, so a cell whose own
    // colour matches can still fail on a mark alone.
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            if (game.coloursAt(col, row) != want[col][row])
                return ::testing::AssertionFailure()
                    << "cell (" << col << ", " << row << ") has colour "
                    << int(game.coloursAt(col, row).cell) << ", expected "
                    << int(want[col][row].cell) << " (or its marks differ)";
    return ::testing::AssertionSuccess();
}

// The cursor at (2, 7): a column and row that differ; a 6 placed at (5, 1).
class ColourBoard : public GameTest
{
protected:
    // The 6 gives presses a placed digit to land on, which paints the cell rather than a mark. The
    // cursor sits away from (0, 0) with column and row unequal, so a swapped or reset position
    // shows up as a wrong cell.
    ColourBoard()
    {
        Board[5][1].Value = 6;
        game.moveCursor(2, 7);
    }
};

struct ColourCommandCase
{
    const char *name;
    // Each command with its digit, 0 for those that take none.
    std::vector<std::pair<Command, int>> commands;
    std::vector<Painted> painted; // afterwards
};

class GameColourCommands : public ColourBoard,
                           public ::testing::WithParamInterface<ColourCommandCase>
{ };

TEST_P(GameColourCommands, PaintWhatTheySayAndLeaveTheBoard)
{
    // Commands run in order, so a later one sees the pen and the waiting mark command that earlier
    // ones left.
    for (const auto &[command, digit] : GetParam().commands)
        game.run(command, digit);
    EXPECT_TRUE(coloursAre(game, GetParam().painted));
}

// In OrItsOpposite, Colour 3 paints the cell and sets the pen to 3, whose opposite gives mark 4
// the colour 4. Colour 6 twice paints the cell and takes it off again but leaves the pen at 6,
// whose opposite gives mark 9 the colour 5. A move between ColourMark and its digit drops the mark
// command, so the Place 4 after it paints nothing.
INSTANTIATE_TEST_SUITE_P(Commands, GameColourCommands,
    ::testing::Values(ColourCommandCase { "ColourPaintsTheCursorsCell", { { C::Colour, 3 } },
                          { { 2, 7, 3, {} } } },
        ColourCommandCase {
            "TheSameColourAgainTakesItOff", { { C::Colour, 3 }, { C::Colour, 3 } }, {} },
        ColourCommandCase { "AnotherColourReplacesIt", { { C::Colour, 3 }, { C::Colour, 8 } },
            { { 2, 7, 8, {} } } },
        ColourCommandCase { "ThePenIsTheFirstColourAtStart",
            { { C::ColourMark, 0 }, { C::Place, 4 } }, { { 2, 7, 0, { { 4, 1 } } } } },
        ColourCommandCase { "AMarkTakesThePensColour",
            { { C::Colour, 3 }, { C::ColourMark, 0 }, { C::Place, 4 } },
            { { 2, 7, 3, { { 4, 3 } } } } },
        ColourCommandCase { "OrItsOpposite",
            { { C::Colour, 3 }, { C::ColourMarkOpposite, 0 }, { C::Place, 4 }, { C::Colour, 6 },
                { C::Colour, 6 }, { C::ColourMarkOpposite, 0 }, { C::Mark, 9 } },
            { { 2, 7, 0, { { 4, 4 }, { 9, 5 } } } } },
        ColourCommandCase { "TheMarkAgainTakesItOff",
            { { C::ColourMark, 0 }, { C::Place, 4 }, { C::ColourMark, 0 }, { C::Place, 4 } }, {} },
        ColourCommandCase { "OnlyTheNextKeyIsTheMarksDigit",
            { { C::ColourMark, 0 }, { C::MoveLeft, 0 }, { C::Place, 4 } }, {} },
        ColourCommandCase { "ClearColourTakesTheCellsAndItsMarks",
            { { C::Colour, 2 }, { C::ColourMark, 0 }, { C::Place, 4 }, { C::MoveUp, 0 },
                { C::Colour, 5 }, { C::MoveDown, 0 }, { C::ClearColour, 0 } },
            { { 2, 6, 5, {} } } },
        ColourCommandCase { "ClearAllColoursTakesEveryOne",
            { { C::Colour, 2 }, { C::ColourMark, 0 }, { C::Place, 4 }, { C::MoveUp, 0 },
                { C::Colour, 5 }, { C::ClearAllColours, 0 } },
            {} }),
    [](const auto &info) { return info.param.name; });

TEST_F(ColourBoard, ColouringChangesNoCellAndPlacesNothing)
{
    // ColourMark followed by Place must paint the mark, not place the 4.
    const TBoard before = Board;
    game.run(C::Colour, 3);
    game.run(C::ColourMark);
    game.run(C::Place, 4);
    EXPECT_TRUE(boardIs(before));
    // Colour 3 also set the pen, which the mark then used.
    EXPECT_EQ(game.pen(), 3);
}

TEST_F(ColourBoard, APaintingNamesItsCellAndShowsTheBoard)
{
    const Outcome outcome = game.run(C::Colour, 3);
    // Both changed and redraw name just the painted cell. There is no echo, because painting is
    // not a press on the board.
    EXPECT_EQ(outcome.changed, (ChangedCells { { 2, 7 } }));
    EXPECT_EQ(outcome.redraw, (ChangedCells { { 2, 7 } }));
    EXPECT_TRUE(outcome.showBoard);
    EXPECT_FALSE(outcome.echo.has_value());
    // named reports a clearing that removed colours. With none left, nothing is named, and
    // ClearColour on a bare cell changes nothing.
    const Outcome cleared = game.run(C::ClearAllColours);
    EXPECT_EQ(cleared.named, BoardChange::ColoursCleared);
    EXPECT_FALSE(game.run(C::ClearAllColours).named.has_value()) << "nothing left to clear";
    EXPECT_TRUE(game.run(C::ClearColour).changed.empty());
}

TEST_F(ColourBoard, EachPaintingIsOneUndoStepThatRedoTakesAgain)
{
    const TBoard before = Board;
    game.run(C::Colour, 3);
    game.run(C::ColourMarkOpposite);
    game.run(C::Place, 4);
    // Left paints with the pen, still 3, and on a placed digit it paints the cell whatever the
    // square.
    game.colourPress(Press::Left, 5, 1, 9); // the 6's cell
    // The colours after 0, 1, 2 and 3 steps. ColourMarkOpposite and the Place it waits for make
    // one step together.
    const std::vector<std::vector<Painted>> steps = { {}, { { 2, 7, 3, {} } },
        { { 2, 7, 3, { { 4, 4 } } } }, { { 2, 7, 3, { { 4, 4 } } }, { 5, 1, 3, {} } } };
    // Undoing from the last step down, each undo takes back one painting and so names one cell.
    for (std::size_t n = steps.size() - 1; n > 0; --n) {
        EXPECT_TRUE(coloursAre(game, steps[n])) << "before undo " << n;
        EXPECT_EQ(game.run(C::Undo).changed.size(), 1u);
    }
    EXPECT_TRUE(coloursAre(game, steps[0]));
    // Only three steps were kept, so the mark command made no step of its own.
    EXPECT_FALSE(game.canUndo());
    for (std::size_t n = 1; n < steps.size(); ++n) {
        game.run(C::Redo);
        EXPECT_TRUE(coloursAre(game, steps[n])) << "after redo " << n;
    }
    // No undo or redo touched a cell's value.
    EXPECT_TRUE(boardIs(before));
}

TEST_F(ColourBoard, UndoOfAnEditLeavesTheColoursAndUndoOfAColourTheEdit)
{
    // Colours and edits share one history, each undone in the order it was made.
    game.run(C::Colour, 3);
    game.run(C::Place, 5);
    // Undo takes back the 5, not the colour painted before it.
    game.run(C::Undo);
    EXPECT_EQ(Board[2][7].Value, 0);
    EXPECT_TRUE(coloursAre(game, { { 2, 7, 3, {} } }));
    game.run(C::Redo);
    game.run(C::Colour, 7);
    // Takes back only the 7, leaving the redone 5 and the colour 3 under it.
    game.run(C::Undo);
    EXPECT_EQ(Board[2][7].Value, 5);
    EXPECT_TRUE(coloursAre(game, { { 2, 7, 3, {} } }));
}

struct ColourPressCase
{
    const char *name;
    Press button;
    // The press lands on the cell at col, row and on its square for digit. On a placed digit the
    // cell itself is painted, whatever the square.
    int col, row, digit;
    std::vector<Painted> painted;
};

class GameColourPress : public ColourBoard, public ::testing::WithParamInterface<ColourPressCase>
{ };

// With the pen at 5, green: its opposite is 6, mint.
TEST_P(GameColourPress, PaintsWhatItLandsOn)
{
    // Twice, so the pen is 5 but the cursor's cell is left bare, and only the pressed cell appears
    // in each expectation.
    game.run(C::Colour, 5);
    game.run(C::Colour, 5);
    const ColourPressCase &p = GetParam();
    const TBoard before = Board;
    game.colourPress(p.button, p.col, p.row, p.digit);
    EXPECT_TRUE(coloursAre(game, p.painted));
    EXPECT_TRUE(boardIs(before));
}

// Left paints the square's mark with the pen, 5, and Right with its opposite, 6. On the 6 at (5,
// 1), Right paints the cell itself 6, not mark 7. Middle paints nothing.
INSTANTIATE_TEST_SUITE_P(Presses, GameColourPress,
    ::testing::Values(ColourPressCase { "LeftOnAMarksSquare", Press::Left, 4, 8, 2,
                          { { 4, 8, 0, { { 2, 5 } } } } },
        ColourPressCase {
            "RightInTheOpposite", Press::Right, 4, 8, 2, { { 4, 8, 0, { { 2, 6 } } } } },
        ColourPressCase { "OnADigitTheCell", Press::Right, 5, 1, 7, { { 5, 1, 6, {} } } },
        ColourPressCase { "MiddlePaintsNothing", Press::Middle, 4, 8, 2, {} }),
    [](const auto &info) { return info.param.name; });

struct ColourNewBoardCase
{
    const char *name;
    // Replaces the board by one route. The directory gives the file routes a place to write.
    std::function<void(Game &, const TempDir &)> make;
};

class GameNewBoard : public ColourBoard, public ::testing::WithParamInterface<ColourNewBoardCase>
{ };

// Colours on a board with a 6 at (5, 1), the board then replaced: in the
// same undo step, which brings the colours back.
TEST_P(GameNewBoard, ComesWithoutColoursUntilUndone)
{
    TempDir dir;
    game.run(C::Colour, 3);
    // The pen, 3, on the placed 6 paints its cell 3.
    game.colourPress(Press::Left, 5, 1, 1);
    // Right on the empty (0, 0) gives mark 9 the pen's opposite, 4.
    game.colourPress(Press::Right, 0, 0, 9);
    const std::vector<Painted> painted
        = { { 2, 7, 3, {} }, { 5, 1, 3, {} }, { 0, 0, 0, { { 9, 4 } } } };
    const TBoard before = Board;
    GetParam().make(game, dir);
    EXPECT_TRUE(coloursAre(game, {}));
    // A single undo brings back both the board and all three colours.
    game.run(C::Undo);
    EXPECT_TRUE(boardIs(before));
    EXPECT_TRUE(coloursAre(game, painted));
    game.run(C::Redo);
    EXPECT_TRUE(coloursAre(game, {}));
}

// An otherwise empty board with a 4 at (1, 1), in board-file form, built once when the file's
// statics are set up.
const std::string OtherBoardFile = [] {
    TBoard other {};
    other[1][1].Value = 4;
    return formatBoardFile(other);
}();

INSTANTIATE_TEST_SUITE_P(Boards, GameNewBoard,
    ::testing::Values(
        ColourNewBoardCase { "Clear", [](Game &game, const TempDir &) { game.clear(); } },
        ColourNewBoardCase { "LoadABoardFile",
            [](Game &game, const TempDir &dir) {
                // write returns what load reads, so load sees the file just written.
                game.load(dir.write("board.txt", OtherBoardFile));
            } },
        ColourNewBoardCase { "LoadAPuzzle",
            [](Game &game, const TempDir &dir) { game.load(dir.write("puzzle.txt", Puzzle)); } },
        ColourNewBoardCase {
            "PasteAPuzzle", [](Game &game, const TempDir &) { game.paste(Puzzle); } },
        ColourNewBoardCase {
            "PasteABoardFile", [](Game &game, const TempDir &) { game.paste(OtherBoardFile); } },
        ColourNewBoardCase { "NewPuzzle",
            [](Game &game, const TempDir &) { game.deal(solver::gridFromText(Puzzle)); } }),
    [](const auto &info) { return info.param.name; });

// Clear on an empty board still takes the colours off, in a step of its own.
TEST_F(GameTest, ClearOnAnEmptyBoardTakesTheColoursOff)
{
    // The cursor rests at (0, 0), which Colour 2 paints.
    game.run(C::Colour, 2);
    // The board is already all zero, yet clear still makes an undo step that holds the colour.
    game.clear();
    EXPECT_TRUE(coloursAre(game, {}));
    game.run(C::Undo);
    EXPECT_TRUE(coloursAre(game, { { 0, 0, 2, {} } }));
}

TEST_F(ColourBoard, EditsMarksAndAFailedLoadKeepThem)
{
    TempDir dir;
    game.run(C::Colour, 3);
    // Filling in marks, a press and a placed 8 all edit the cell, and the colour stays through
    // each.
    game.computeCandidates();
    game.press(Press::Left, 2, 7, 1);
    game.run(C::Place, 8);
    // Text that does not read as a board throws and must leave the colours as they were.
    EXPECT_THROW(game.load(dir.write("notes.txt", "x\r\n")), std::exception);
    EXPECT_TRUE(coloursAre(game, { { 2, 7, 3, {} } }));
}

// The board file holds the board alone: the same bytes with colours or without.
TEST_F(ColourBoard, TheBoardFileHasNoColours)
{
    // Copied before any colour, as the bytes to compare against.
    const CopiedBoard plain = game.copy(true);
    game.run(C::Colour, 3);
    game.colourPress(Press::Left, 4, 4, 5);
    EXPECT_EQ(game.copy(true).boardFile, plain.boardFile);
    EXPECT_EQ(game.copy(true).text, plain.text);
}

} // namespace
