// A new board in place of the one on the board: emptied, loaded, pasted or
// dealt, each one undo step, and the givens it tells.
#include "game.h"

#include "board_file.h"
#include "board_grid.h"
#include "puzzle_file.h"
#include "puzzle_text.h"

#include <stdexcept>

namespace {

// The board file's text, else nothing.
std::optional<TBoard> boardFileText(std::string_view text)
{
    try {
        return readBoardText(text);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

Outcome Game::clear()
{
    Outcome outcome = change([&] {
        ClearBoard();
        colours_ = {};
    });
    forgetGivens(); // the board is the user's own from now on
    outcome.wholeBoard = true;
    outcome.named = BoardChange::Cleared;
    return outcome;
}

Outcome Game::load(const std::string &fileName)
{
    try {
        Outcome outcome = change([&] {
            LoadBoard(fileName);
            colours_ = {};
        });
        forgetGivens(); // a board file tells no givens
        outcome.wholeBoard = true;
        outcome.named = BoardChange::Loaded;
        return outcome;
    } catch (const std::exception &) {
        // Not a board file: perhaps a puzzle as text. If not, the file's own error stands.
        const std::optional<TBoard> puzzle = readPuzzleFile(fileName);
        if (!puzzle)
            throw;
        Outcome outcome = replaceBoard(*puzzle);
        outcome.named = BoardChange::Loaded;
        setGivens(gridOf(*puzzle));
        return outcome;
    }
}

Outcome Game::replaceBoard(const TBoard &board)
{
    shownStep_.reset(); // a puzzle dealt while a hint's box is open
    shownPosition_.reset();
    Outcome outcome = change([&] {
        Board = board;
        colours_ = {};
    });
    outcome.wholeBoard = true;
    return outcome;
}

CopiedBoard Game::copy(bool withPencilMarks) const
{
    return { withPencilMarks ? formatPencilMarkGrid(Board) : formatPuzzleLine(Board),
        formatBoardFile(Board) };
}

Outcome Game::paste(std::string_view text)
{
    Outcome outcome;
    if (const std::optional<TBoard> board = boardFileText(text)) {
        outcome = replaceBoard(*board);
        forgetGivens();
    } else {
        std::string error;
        const std::optional<TBoard> puzzle = parsePuzzleText(text, &error);
        if (!puzzle)
            throw std::runtime_error(error);
        outcome = replaceBoard(*puzzle);
        setGivens(gridOf(*puzzle));
    }
    outcome.named = BoardChange::Pasted;
    return outcome;
}

Outcome Game::dealAt(
    const solver::Grid &puzzle, const solver::Grid &digits, const solver::Candidates &marks)
{
    TBoard board = boardOf(digits);
    for (int cell = 0; cell < solver::CellCount; ++cell)
        if (digits[cell] == 0)
            setFlags(cellOf(board, cell), marks[cell]);
    Outcome outcome = replaceBoard(board);
    setGivens(puzzle);
    outcome.named = BoardChange::NewPuzzle;
    return outcome;
}

Outcome Game::deal(const solver::Grid &puzzle, std::optional<solver::Level> level)
{
    Outcome outcome = replaceBoard(boardOf(puzzle));
    setGivens(puzzle, level);
    outcome.named = BoardChange::NewPuzzle;
    return outcome;
}
