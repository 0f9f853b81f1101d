// The givens of a puzzle dealt, pasted or loaded as text stand against every edit.
#include "game_fixture.h"

#include "board_file.h"
#include "temp_dir.h"

#include <functional>
#include <tuple>

namespace {

// Puzzle's 6 in r7c2, and r7c1 beside it, empty.
constexpr int GivenCol = 1, GivenRow = 6, GivenDigit = 6;
constexpr int EmptyCol = 0, EmptyRow = 6;

struct GivenStart
{
    const char *name;
    std::function<void(Game &, const TempDir &)> start;
};

struct GivenEdit
{
    const char *name;
    std::function<Outcome(Game &, int col, int row)> edit; // with the digit 2
    const char *echo; // of the cell (1, 6), else nullptr
};

Outcome atCursor(Game &game, int col, int row, Command command)
{
    game.moveCursor(col, row);
    return game.run(command, 2);
}

const GivenStart Starts[] = {
    { "Dealt", [](Game &game, const TempDir &) { game.deal(solver::gridFromText(Puzzle)); } },
    { "Pasted", [](Game &game, const TempDir &) { game.paste(Puzzle); } },
    { "LoadedAsText",
        [](Game &game, const TempDir &dir) { game.load(dir.write("puzzle.txt", Puzzle)); } },
};

const GivenEdit Edits[] = {
    { "RightPress", [](Game &g, int c, int r) { return g.press(Press::Right, c, r, 2); },
        "1 6 2 R" },
    { "LeftPress", [](Game &g, int c, int r) { return g.press(Press::Left, c, r, 2); }, "1 6 2 L" },
    { "DigitKey", [](Game &g, int c, int r) { return atCursor(g, c, r, Command::Place); },
        "1 6 2 R" },
    { "MarkKey", [](Game &g, int c, int r) { return atCursor(g, c, r, Command::Mark); },
        "1 6 2 L" },
    { "EmptyKey", [](Game &g, int c, int r) { return atCursor(g, c, r, Command::Empty); },
        nullptr },
};

class GameGiven : public GameTest,
                  public ::testing::WithParamInterface<std::tuple<GivenStart, GivenEdit>>
{
protected:
    TempDir dir;
};

TEST_P(GameGiven, StandsAgainstTheEditAndSaysSo)
{
    const auto &[start, edit] = GetParam();
    start.start(game, dir);
    ASSERT_EQ(Board[GivenCol][GivenRow].Value, GivenDigit);
    game.press(Press::Right, EmptyCol, EmptyRow, 4); // the user's digit, for Undo
    const TBoard before = Board;

    const Outcome outcome = edit.edit(game, GivenCol, GivenRow);
    EXPECT_TRUE(boardIs(before));
    EXPECT_EQ(outcome.givenKept, (CellPosition { GivenCol, GivenRow }));
    EXPECT_TRUE(outcome.changed.empty());
    EXPECT_EQ(outcome.echo.value_or("none"), edit.echo ? edit.echo : "none");

    // Undo takes back the user's digit: the refused edit left no step.
    game.run(Command::Undo);
    EXPECT_EQ(Board[EmptyCol][EmptyRow].Value, 0);
    EXPECT_TRUE(game.givenAt(GivenCol, GivenRow));
}

// The same edit on the user's own digit, and on a puzzle whose givens are
// forgotten, changes the cell as it always did.
TEST_P(GameGiven, TheUsersDigitsAndForgottenGivensStillChange)
{
    const auto &[start, edit] = GetParam();
    start.start(game, dir);
    game.press(Press::Right, EmptyCol, EmptyRow, GivenDigit + 1);
    const TBoard before = Board;
    const Outcome own = edit.edit(game, EmptyCol, EmptyRow);
    EXPECT_FALSE(own.givenKept.has_value());
    EXPECT_FALSE(boardIs(before));

    game.clear();
    game.press(Press::Right, GivenCol, GivenRow, GivenDigit); // the given's digit, now the user's
    const Outcome cleared = edit.edit(game, GivenCol, GivenRow);
    EXPECT_FALSE(cleared.givenKept.has_value());
    EXPECT_NE(Board[GivenCol][GivenRow].Value, GivenDigit);
}

std::string givenCaseName(const ::testing::TestParamInfo<GameGiven::ParamType> &info)
{
    return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Edits, GameGiven,
    ::testing::Combine(::testing::ValuesIn(Starts), ::testing::ValuesIn(Edits)), givenCaseName);

// A board file tells no givens, pasted or loaded, even one that holds a puzzle's digits.
TEST_F(GameTest, ABoardFileForgetsTheGivens)
{
    TempDir dir;
    game.paste(Puzzle);
    const std::string boardFile = formatBoardFile(Board);
    game.paste(boardFile);
    EXPECT_FALSE(game.givenAt(GivenCol, GivenRow));
    game.paste(Puzzle);
    game.load(dir.write("board.txt", boardFile));
    EXPECT_FALSE(game.givenAt(GivenCol, GivenRow));
    EXPECT_FALSE(game.press(Press::Right, GivenCol, GivenRow, 2).givenKept.has_value());
    EXPECT_EQ(Board[GivenCol][GivenRow].Value, 2);
}

// Undo of a new board brings back the puzzle's givens and its level with its
// digits; Redo the new board's own.
struct NewBoard
{
    const char *name;
    std::function<void(Game &, const TempDir &)> replace;
    bool keepsGivenCell; // whether the new board has a given in the puzzle's given cell
};

// The puzzle without its 6 in r7c2.
std::string otherPuzzle()
{
    std::string text = Puzzle;
    text[GivenRow * 9 + GivenCol] = '.';
    return text;
}

// The board as a file, with the user's 4 in r7c1 made a 5.
std::string changedBoardFile()
{
    TBoard board = Board;
    board[EmptyCol][EmptyRow].Value = 5;
    return formatBoardFile(board);
}

const NewBoard NewBoards[] = {
    { "Clear", [](Game &game, const TempDir &) { game.clear(); }, false },
    { "PastedBoardFile", [](Game &game, const TempDir &) { game.paste(changedBoardFile()); },
        false },
    { "LoadedBoardFile",
        [](Game &game, const TempDir &dir) {
            game.load(dir.write("board.txt", changedBoardFile()));
        },
        false },
    { "PastedPuzzle", [](Game &game, const TempDir &) { game.paste(otherPuzzle()); }, false },
    { "DealtAgain", [](Game &game, const TempDir &) { game.deal(solver::gridFromText(Puzzle)); },
        true },
};

class GameGivensUndone : public GameTest, public ::testing::WithParamInterface<NewBoard>
{
protected:
    TempDir dir;
};

TEST_P(GameGivensUndone, UndoBringsThePuzzleBack)
{
    game.deal(solver::gridFromText(Puzzle), solver::Level::Hard);
    game.press(Press::Right, EmptyCol, EmptyRow, 4);
    GetParam().replace(game, dir);
    EXPECT_EQ(game.givenAt(GivenCol, GivenRow), GetParam().keepsGivenCell);
    EXPECT_EQ(game.dealtLevel(), std::nullopt);

    game.run(Command::Undo);
    ASSERT_EQ(Board[EmptyCol][EmptyRow].Value, 4);
    EXPECT_TRUE(game.givenAt(GivenCol, GivenRow));
    EXPECT_EQ(game.dealtLevel(), solver::Level::Hard);
    EXPECT_TRUE(game.press(Press::Right, GivenCol, GivenRow, 2).givenKept.has_value());

    game.run(Command::Redo);
    EXPECT_EQ(game.givenAt(GivenCol, GivenRow), GetParam().keepsGivenCell);
    EXPECT_EQ(game.dealtLevel(), std::nullopt);
    game.run(Command::Undo);
    game.run(Command::Undo); // the user's 4, under the puzzle dealt
    EXPECT_TRUE(game.givenAt(GivenCol, GivenRow));
    EXPECT_EQ(Board[EmptyCol][EmptyRow].Value, 0);
}

INSTANTIATE_TEST_SUITE_P(NewBoards, GameGivensUndone, ::testing::ValuesIn(NewBoards),
    [](const auto &info) { return std::string(info.param.name); });

// Past the history's bounds its oldest steps go, the paste of a board without
// givens among them: undoing all that is left keeps the puzzle's givens.
TEST_F(GameTest, TheGivensFollowTheHistoryPastItsBounds)
{
    game.paste(formatBoardFile(Board));
    game.deal(solver::gridFromText(Puzzle));
    for (std::size_t i = 0; i < BoardHistory::MaxSteps; ++i)
        game.press(Press::Left, EmptyCol, EmptyRow, 1 + int(i % 9));
    while (game.canUndo())
        game.run(Command::Undo);
    EXPECT_TRUE(game.givenAt(GivenCol, GivenRow));
}

// The level a puzzle was dealt for holds while its givens stand, through the user's edits.
TEST_F(GameTest, ADealtPuzzleKeepsItsLevelWhileItsGivensStand)
{
    const solver::Grid puzzle = solver::gridFromText(Puzzle);
    game.deal(puzzle, solver::Level::Hard);
    EXPECT_EQ(game.dealtLevel(), solver::Level::Hard);
    game.press(Press::Right, 2, 0, 4);
    EXPECT_EQ(game.dealtLevel(), solver::Level::Hard);
    game.paste(Puzzle);
    EXPECT_EQ(game.dealtLevel(), std::nullopt); // pasted: no level
    game.deal(puzzle, solver::Level::Easy);
    game.clear();
    EXPECT_EQ(game.dealtLevel(), std::nullopt);
    game.deal(puzzle);
    EXPECT_EQ(game.dealtLevel(), std::nullopt);
}

// Puzzle's 5 in r1c1 and the user's 5 in r1c3 repeat in row 1: Go to is the user's.
TEST_F(GameTest, CheckNamesTheUsersRepeatedDigitFirst)
{
    game.paste(Puzzle);
    game.press(Press::Right, 2, 0, 5);
    const solver::CheckResult result = game.check();
    ASSERT_EQ(result.kind, solver::CheckKind::RepeatedDigit);
    EXPECT_EQ(result.cells, (std::vector<int> { 2, 0 })); // r1c3, then r1c1
}

} // namespace
