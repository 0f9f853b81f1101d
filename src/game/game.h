#pragma once

#include "board.h"
#include "board_colours.h"
#include "board_history.h"
#include "check.h"
#include "command.h"
#include "every_step.h"
#include "explanation.h"
#include "grid.h"
#include "highlight.h"
#include "outcome.h"
#include "rating.h"
#include "solution_path.h"
#include "step.h"
#include "step_look.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The mouse buttons that edit a cell: a left press flips a pencil mark, a
// right press places a digit, a middle press only echoes.
enum class Press { Left, Right, Middle };

// The texts a copy puts on the clipboard: for other programs, and for
// another window of this one.
struct CopiedBoard
{
    std::string text;
    std::string boardFile;
};

// The first mistake on the board, else the simplest next step, if any.
struct Hint
{
    solver::CheckResult check;
    std::optional<solver::Step> step; // only when the check finds no mistake
};

// The first mistake on the board, else every step available.
struct StepsNow
{
    solver::CheckResult check;
    solver::EveryStep steps; // only when the check finds no mistake
};

// Where Hint and the solution path start: the first mistake on the board,
// and the position as they read it, from the pencil marks of the cells that
// have any on and the digits elsewhere.
struct AidStart
{
    solver::CheckResult check;
    solver::PathPosition position;
    solver::Uniqueness uniqueness;
};

// The game being played on Board: its undo history, the keyboard cursor,
// the givens of the puzzle last dealt, pasted or loaded as text, and the
// last level asked for. Every command edits Board through it and says what
// it changed; a command that fails changes nothing.
class Game
{
public:
    // The buttons and presses.
    Outcome press(Press button, int col, int row, int digit);
    Outcome clear();
    Outcome computeCandidates();
    // A board file, else a puzzle as text; when neither, the file's own error is thrown.
    Outcome load(const std::string &fileName);

    // The board commands of the keys and the menu: moves, edits, undo and redo.
    Outcome run(Command command, int digit = 0);
    Outcome moveCursor(int col, int row);

    CopiedBoard copy(bool withPencilMarks) const;
    // A board file's text, else a puzzle's; throws std::runtime_error saying
    // what was expected when it is neither.
    Outcome paste(std::string_view text);

    solver::CheckResult check() const;
    Hint hint() const;
    StepsNow everyStep() const;
    AidStart aidStart() const;
    // Known only while the puzzle is known to have one solution: the givens
    // of a puzzle dealt, pasted or loaded as text stand and have one, or the
    // board's digits have exactly one.
    solver::Uniqueness uniqueness() const;
    // The step told as lines, on the board's position.
    std::vector<solver::StepLine> linesOf(const solver::Step &step) const;
    // A step shown on the board while its box is open; hiding it draws the
    // board as it was.
    Outcome showStep(const solver::Step &step);
    Outcome hideStep();
    bool showingStep() const { return shownStep_.has_value(); } // until a new board
    // A step of the solution path drawn on the position it is taken from, in
    // place of the board's own picture until hideStep or a change of the board.
    Outcome showStepAt(const solver::PathPosition &position, const solver::Step &step);
    // The board set at the position, digits and pencil marks, as one undo step.
    Outcome goTo(const solver::PathPosition &position);
    bool showingPosition() const { return shownPosition_.has_value(); }
    // The cell as the board shows it: the shown position's, else the board's own.
    const TCell &shownCell(int col, int row) const;

    // A forcing chain or net is shown one branch at a time, from the first;
    // other steps have one "branch", the whole step.
    int branchCount() const { return int(shownRuns_.size()); }
    int shownBranch() const { return shownBranch_; }
    Outcome showBranch(int branch);
    // The links of the step shown (of its branch being read), as the board draws them.
    std::vector<StepLink> shownLinks() const;
    // One undo step, and the cursor on the step's cell.
    Outcome apply(const solver::Step &step);
    // A new puzzle on the board, its digits the givens, dealt for the level if one is given.
    Outcome deal(const solver::Grid &puzzle, std::optional<solver::Level> level = std::nullopt);
    // A puzzle dealt at a position of its path: its givens known, the digits
    // placed by then and the pencil marks of the empty cells, one undo step.
    Outcome dealAt(
        const solver::Grid &puzzle, const solver::Grid &digits, const solver::Candidates &marks);
    // The level the puzzle on the board was dealt for, while its givens stand for it.
    std::optional<solver::Level> dealtLevel() const
    {
        return givens() ? givens()->dealtLevel : std::nullopt;
    }
    solver::Level level() const { return level_; }
    void setLevel(solver::Level level) { level_ = level; }

    // Whether a right press or a digit key, placing a digit, also strikes its
    // pencil mark from the cell's column, row and box in the same undo step,
    // as applying a step does. Off at start; StrikeFromPeers turns it over.
    bool strikesFromPeers() const { return strikesFromPeers_; }
    bool canUndo() const { return history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

    CellPosition cursor() const { return cursor_; }
    bool cursorShown() const { return cursorShown_; }

    // The digit highlighted, 0 for none. It stays through every change of
    // the board, each cell's tint following the cell's contents.
    int highlighted() const { return highlighted_; }
    HighlightTint tintAt(int col, int row) const
    {
        return tintOf(shownCell(col, row), highlighted_);
    }
    StepLook stepLookAt(int col, int row) const;
    // A digit of the puzzle dealt, pasted or loaded as text, still in its
    // cell: no press or key changes it.
    bool givenAt(int col, int row) const;

    // The colours painted on the board (board_colours.h). Each painting and
    // each clearing is one undo step; a new board (Clear, LOAD, a paste, a
    // new puzzle) comes without colours, in the same step.
    const BoardColours &colours() const { return colours_; }
    const CellColours &coloursAt(int col, int row) const { return colours_[col][row]; }
    // The colour that a pencil mark is painted in: the last one a cell was
    // painted in or cleared of by Colour, the first at start.
    int pen() const { return pen_; }
    // The cell, or one of its candidates, in the colour, or in none when it
    // has that colour already.
    Outcome paintCell(int col, int row, int colour);
    Outcome paintCandidate(int col, int row, int digit, int colour);
    // A press with Ctrl and Alt held: on an empty cell the candidate square
    // pressed, on a cell with a digit the cell, in the pen's colour for the
    // left button and its opposite for the right; the middle one paints nothing.
    Outcome colourPress(Press button, int col, int row, int digit);

private:
    // The puzzle whose givens stand on the board.
    struct Givens
    {
        solver::Grid digits;
        std::optional<solver::Level> dealtLevel; // if it was dealt for one
        bool haveOneSolution; // a puzzle pasted or loaded as text may have many
    };

    // One undo step for what edit does to the board and its colours.
    Outcome change(const std::function<void()> &edit);
    // The step from before to after in the history, with the givens as they stand.
    ChangedCells record(const TBoard &before, const BoardColours &coloursBefore);
    Outcome replaceBoard(const TBoard &board);
    Outcome undo(bool back);
    Outcome editAtCursor(Command command, int digit);
    Outcome highlight(int digit);
    // The givens from the last step on; none when the board is the user's own.
    void setGivens(const solver::Grid &givens, std::optional<solver::Level> dealtLevel = {});
    void forgetGivens();
    // The givens of the board as it stands, none when it is the user's own.
    const Givens *givens() const { return givensByStep_[history_.undoCount()].get(); }
    Outcome redrawStep() const;
    // One undo step from the colours as they are to these.
    Outcome repaint(const BoardColours &colours);
    Outcome colourAtCursor(Command command, int digit);
    Outcome clearColours(bool everywhere);
    // The board's own picture again, once the board it was shown for changes.
    void dropShownPosition(Outcome &outcome);

    BoardHistory history_;
    CellPosition cursor_ { 0, 0 };
    bool cursorShown_ = false; // from the first key on the board on
    int highlighted_ = 0;
    bool strikesFromPeers_ = false;
    // The givens after each step of the history, from before its first on:
    // Undo and Redo bring back the puzzle of the board they bring back.
    std::deque<std::shared_ptr<const Givens>> givensByStep_ { nullptr };
    std::optional<solver::Step> shownStep_;
    BoardColours colours_ {};
    int pen_ = 1;
    int markColourWaiting_ = 0; // after ColourMark: the colour the next digit's mark takes
    std::optional<TBoard> shownPosition_; // drawn in place of the board with shownStep_
    std::vector<std::vector<solver::Run>> shownRuns_; // by branch
    int shownBranch_ = 0;
    solver::Level level_ = solver::Level::Medium;
};
