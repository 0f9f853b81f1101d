#include "game.h"

#include <utility>

// The colours a solver paints on the board: each painting one undo step.
namespace {

// The colour, or none when it is the one there.
void flip(std::uint8_t &painted, int colour)
{
    painted = painted == colour ? 0 : std::uint8_t(colour);
}

} // namespace

Outcome Game::repaint(const BoardColours &colours)
{
    const BoardColours before = std::exchange(colours_, colours);
    Outcome outcome;
    outcome.changed = record(Board, before);
    outcome.redraw = outcome.changed;
    outcome.showBoard = true;
    return outcome;
}

Outcome Game::paintCell(int col, int row, int colour)
{
    BoardColours colours = colours_;
    flip(colours[col][row].cell, colour);
    return repaint(colours);
}

Outcome Game::paintCandidate(int col, int row, int digit, int colour)
{
    BoardColours colours = colours_;
    flip(colours[col][row].candidate(digit), colour);
    return repaint(colours);
}

Outcome Game::colourPress(Press button, int col, int row, int digit)
{
    markColourWaiting_ = 0;
    if (button == Press::Middle)
        return {};
    const int colour = button == Press::Left ? pen_ : oppositeColour(pen_);
    // The board shows a cell's candidates only while it has no digit.
    return Board[col][row].Value != 0 ? paintCell(col, row, colour)
                                      : paintCandidate(col, row, digit, colour);
}

// The commands at the cursor show it, as the edits there do.
Outcome Game::colourAtCursor(Command command, int digit)
{
    Outcome outcome = cursorShown_ ? Outcome {} : moveCursor(cursor_.col, cursor_.row);
    const auto [col, row] = cursor_;
    if (command == Command::Colour && digit >= 1 && digit <= ColourCount) {
        pen_ = digit;
        outcome.add(paintCell(col, row, digit));
    } else if (command == Command::ColourMark) {
        markColourWaiting_ = pen_;
    } else if (command == Command::ColourMarkOpposite) {
        markColourWaiting_ = oppositeColour(pen_);
    } else if (command == Command::ClearColour) {
        outcome.add(clearColours(false));
    }
    return outcome;
}

// The cursor's cell and its candidates, or every cell, without colours.
Outcome Game::clearColours(bool everywhere)
{
    BoardColours colours = colours_;
    if (everywhere)
        colours = {};
    else
        colours[cursor_.col][cursor_.row] = {};
    Outcome outcome = repaint(colours);
    if (everywhere && !outcome.changed.empty())
        outcome.named = BoardChange::ColoursCleared;
    return outcome;
}
