#include "game.h"

#include "board_grid.h"
#include "candidates.h"
#include "ladder.h"
#include "peer_marks.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int LastCell = BoardSize - 1;

CellPosition positionOf(int cell)
{
    return { solver::colOf(cell), solver::rowOf(cell) };
}

} // namespace

Outcome Game::change(const std::function<void()> &edit)
{
    const TBoard before = Board;
    const BoardColours coloursBefore = colours_;
    edit(); // a failure leaves the board as it was, and no step
    Outcome outcome;
    outcome.changed = record(before, coloursBefore);
    outcome.redraw = outcome.changed;
    if (!outcome.changed.empty())
        dropShownPosition(outcome);
    return outcome;
}

ChangedCells Game::record(const TBoard &before, const BoardColours &coloursBefore)
{
    const std::size_t steps = history_.undoCount();
    ChangedCells changed = history_.record(before, Board, coloursBefore, colours_);
    if (changed.empty())
        return changed;
    // The steps that could be redone are gone; so are the oldest, past the history's bounds.
    givensByStep_.resize(steps + 1);
    givensByStep_.push_back(givensByStep_[steps]);
    givensByStep_.erase(
        givensByStep_.begin(), givensByStep_.end() - std::ptrdiff_t(history_.undoCount() + 1));
    return changed;
}

Outcome Game::press(Press button, int col, int row, int digit)
{
    std::string echo
        = std::to_string(col) + ' ' + std::to_string(row) + ' ' + std::to_string(digit) + ' ';
    if (button != Press::Middle)
        echo += button == Press::Left ? 'L' : 'R';
    markColourWaiting_ = 0; // a press is not the digit of a mark to colour
    Outcome outcome;
    if (button != Press::Middle && givenAt(col, row))
        outcome.givenKept = CellPosition { col, row };
    else if (button == Press::Left)
        outcome = change([&] { ToggleCandidate(col, row, std::uint16_t(digit)); });
    else if (button == Press::Right)
        outcome = change([&] {
            SetCellValue(col, row, std::uint16_t(digit));
            if (strikesFromPeers_)
                strikeFromPeers(Board, col, row, digit);
        });
    // Drawn again even when nothing changed, with the peers whose mark went.
    if (std::ranges::find(outcome.redraw, CellPosition { col, row }) == outcome.redraw.end())
        outcome.redraw.push_back({ col, row });
    outcome.echo = std::move(echo);
    return outcome;
}

Outcome Game::computeCandidates()
{
    Outcome outcome = change(ComputeCandidates);
    outcome.wholeBoard = true;
    outcome.named = BoardChange::PencilMarksFilled;
    return outcome;
}

Outcome Game::run(Command command, int digit)
{
    const auto [col, row] = cursor_;
    // Only the key right after ColourMark is the digit of the mark to colour.
    const int waiting = std::exchange(markColourWaiting_, 0);
    if (waiting != 0 && (command == Command::Place || command == Command::Mark))
        return paintCandidate(col, row, digit, waiting);
    switch (command) {
    case Command::MoveLeft:
        return moveCursor(col - 1, row);
    case Command::MoveRight:
        return moveCursor(col + 1, row);
    case Command::MoveUp:
        return moveCursor(col, row - 1);
    case Command::MoveDown:
        return moveCursor(col, row + 1);
    case Command::RowStart:
        return moveCursor(0, row);
    case Command::RowEnd:
        return moveCursor(LastCell, row);
    case Command::FirstCell:
        return moveCursor(0, 0);
    case Command::LastCell:
        return moveCursor(LastCell, LastCell);
    case Command::Place:
    case Command::Mark:
    case Command::Empty:
        return editAtCursor(command, digit);
    case Command::Undo:
        return undo(true);
    case Command::Redo:
        return undo(false);
    case Command::Highlight: // the same digit again turns it off
        return highlight(digit == highlighted_ ? 0 : digit);
    case Command::HighlightOff:
        return highlight(0);
    case Command::StrikeFromPeers:
        strikesFromPeers_ = !strikesFromPeers_;
        return {};
    case Command::Colour:
    case Command::ColourMark:
    case Command::ColourMarkOpposite:
    case Command::ClearColour:
        return colourAtCursor(command, digit);
    case Command::ClearAllColours:
        return clearColours(true);
    // The window's own commands: it runs them itself, with Qt.
    case Command::None:
    case Command::Copy:
    case Command::CopyPencilMarks:
    case Command::Paste:
    case Command::Check:
    case Command::Hint:
    case Command::Nudge:
    case Command::SolutionPath:
    case Command::NewPuzzle:
    case Command::Help:
    case Command::Menu:
    case Command::ToBoard:
    case Command::Print:
    case Command::ExportPicture:
    case Command::EveryStep:
    case Command::Practise:
        return {};
    }
    return {}; // a value outside the enumeration
}

// Moves the cursor, stopping at the board's edge, and shows it from then on.
Outcome Game::moveCursor(int col, int row)
{
    Outcome outcome;
    outcome.showBoard = true; // the keys work on a board the user can see
    outcome.cursorMoved = true;
    const CellPosition from = cursor_;
    cursor_ = { std::clamp(col, 0, LastCell), std::clamp(row, 0, LastCell) };
    cursorShown_ = true;
    if (from != cursor_)
        outcome.redraw.push_back(from); // takes the cursor away from the old cell
    outcome.redraw.push_back(cursor_);
    return outcome;
}

Outcome Game::editAtCursor(Command command, int digit)
{
    Outcome outcome = cursorShown_ ? Outcome {} : moveCursor(cursor_.col, cursor_.row);
    const int col = cursor_.col, row = cursor_.row;
    if (command == Command::Empty && givenAt(col, row)) {
        outcome.givenKept = cursor_;
        outcome.redraw.push_back(cursor_);
    } else if (command == Command::Empty) {
        Outcome emptied = change([&] { SetCellValue(col, row, 0); });
        emptied.redraw = { cursor_ };
        outcome.add(std::move(emptied));
    } else {
        outcome.add(press(command == Command::Place ? Press::Right : Press::Left, col, row, digit));
    }
    return outcome;
}

// Redraws the cells whose tint changes; the board's contents stay.
Outcome Game::highlight(int digit)
{
    Outcome outcome;
    if (digit == highlighted_)
        return outcome;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            if (tintOf(Board[col][row], digit) != tintAt(col, row))
                outcome.redraw.push_back({ col, row });
    highlighted_ = digit;
    outcome.showBoard = true;
    return outcome;
}

Outcome Game::undo(bool back)
{
    const std::optional<ChangedCells> cells
        = back ? history_.undo(Board, colours_) : history_.redo(Board, colours_);
    if (!cells)
        return {};
    Outcome outcome;
    outcome.changed = *cells;
    outcome.redraw = *cells;
    outcome.showBoard = true;
    outcome.named = back ? BoardChange::Undone : BoardChange::Redone;
    dropShownPosition(outcome);
    return outcome;
}

// Places and strikes out as the step says. Marks are written where the
// cell showed marks already, or where the step strikes one out.
Outcome Game::apply(const solver::Step &step)
{
    solver::Grid digits = gridOf(Board);
    solver::Candidates marks = pencilMarksOf(Board);
    solver::apply(step, digits, marks);
    const solver::Candidates flags = flagsOf(Board);
    Outcome outcome = change([&] {
        for (int cell = 0; cell < solver::CellCount; ++cell) {
            const bool struck = std::ranges::any_of(
                step.eliminations, [cell](const solver::Elimination &e) { return e.cell == cell; });
            if (struck || flags[cell] != 0)
                setFlags(cellOf(Board, cell), marks[cell]);
        }
        if (step.placement)
            cellOf(Board, step.placement->cell).Value = std::uint16_t(step.placement->digit);
    });
    outcome.wholeBoard = true;
    const CellPosition at
        = positionOf(step.placement ? step.placement->cell : step.eliminations.front().cell);
    outcome.add(moveCursor(at.col, at.row));
    return outcome;
}
