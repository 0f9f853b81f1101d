/*
 * Checks the board, finds the next step or every step, and keeps one solver step shown on the
 * board. Check and uniqueness compare the board with the givens it was dealt with, or with its own
 * digits once a given has changed. Givens are stored by the history's undo count, so setting or
 * forgetting them applies at the current point of history. The shown step, its runs, the branch
 * being read and an optional shown position are state shared by the show and hide methods. Each of
 * those methods collects the cells tinted before and after its change, so the window redraws both.
 */
#include "game.h"

#include "board_grid.h"
#include "ladder.h"
#include "solution_count.h"

// The game's aid: Check, Hint, the step shown on the board, and the positions of
// the solution path.
namespace {

// Every given still in its cell.
bool standsOn(const solver::Grid &givens, const solver::Grid &digits)
{
    // A given of 0 is an empty cell and never mismatches. A given that is overwritten or erased
    // ends the match.
    for (int cell = 0; cell < solver::CellCount; ++cell)
        if (givens[cell] != 0 && givens[cell] != digits[cell])
            return false;
    return true;
}

} // namespace

// Against the givens of the puzzle the board was dealt, pasted or loaded
// as, while they still stand, else against its own digits.
solver::CheckResult Game::check() const
{
    const solver::Grid digits = gridOf(Board);
    const solver::Candidates flags = flagsOf(Board);
    const Givens *puzzle = givens();
    // With no givens kept, or one of them changed, the board's digits are checked alone.
    return puzzle && standsOn(puzzle->digits, digits) ? solver::check(puzzle->digits, digits, flags)
                                                      : solver::check(digits, flags);
}

AidStart Game::aidStart() const
{
    return { check(), { gridOf(Board), pencilMarksOf(Board) }, uniqueness() };
}

Hint Game::hint() const
{
    const AidStart start = aidStart();
    Hint hint { start.check, std::nullopt };
    // A step is sought only on a board without mistakes; otherwise the step stays empty and the
    // caller gets only the check.
    if (hint.check.kind == solver::CheckKind::NoMistakes)
        hint.step = solver::nextStep(start.position.digits, start.position.marks, start.uniqueness);
    return hint;
}

StepsNow Game::everyStep() const
{
    StepsNow now { check(), {} };
    // As in hint(), steps stay empty unless the check finds no mistakes.
    if (now.check.kind == solver::CheckKind::NoMistakes)
        now.steps = solver::everyStep(gridOf(Board), pencilMarksOf(Board), uniqueness());
    return now;
}

void Game::setGivens(const solver::Grid &givens, std::optional<solver::Level> dealtLevel)
{
    // Whether the puzzle has exactly one solution is counted once here, and uniqueness() reuses it
    // while the givens stand.
    givensByStep_[history_.undoCount()] = std::make_shared<const Givens>(Givens {
        givens, dealtLevel, solver::countSolutions(givens) == solver::SolutionCount::One });
}

void Game::forgetGivens()
{
    givensByStep_[history_.undoCount()] = nullptr;
}

solver::Uniqueness Game::uniqueness() const
{
    const solver::Grid digits = gridOf(Board);
    const bool givensStand
        = givens() && givens()->haveOneSolution && standsOn(givens()->digits, digits);
    // The stored flag is trusted only while every given still stands; otherwise the board's
    // current digits are counted afresh.
    return givensStand || solver::countSolutions(digits) == solver::SolutionCount::One
        ? solver::Uniqueness::Known
        : solver::Uniqueness::Unknown;
}

bool Game::givenAt(int col, int row) const
{
    if (!givens())
        return false;
    const int given = givens()->digits[solver::cellAt(row, col)];
    // A cell counts as given only while it still holds the given digit; once overwritten it is the
    // user's.
    return given != 0 && Board[col][row].Value == given;
}

const TCell &Game::shownCell(int col, int row) const
{
    // While a path position is shown, cells are read from it instead of the live board.
    return shownPosition_ ? (*shownPosition_)[col][row] : Board[col][row];
}

StepLook Game::stepLookAt(int col, int row) const
{
    if (!shownStep_)
        return {};
    // A chain keeps the tints of its nodes; a forcing step tints its branch being read.
    const bool byBranch = !shownStep_->branches.empty() && !shownRuns_.empty();
    return stepLookOf(*shownStep_, solver::cellAt(row, col),
        byBranch ? &shownRuns_[std::size_t(shownBranch_)] : nullptr);
}

std::vector<solver::StepLine> Game::linesOf(const solver::Step &step) const
{
    return solver::lines(step, gridOf(Board), pencilMarksOf(Board));
}

std::vector<StepLink> Game::shownLinks() const
{
    if (!shownStep_ || shownRuns_.empty())
        return {};
    return linksOf(shownRuns_[std::size_t(shownBranch_)]);
}

Outcome Game::showBranch(int branch)
{
    // The old branch's cells are taken before the switch and the new branch's after, so old tints
    // are cleared as the new ones are drawn. An out-of-range branch keeps the current branch.
    Outcome outcome = redrawStep();
    if (branch >= 0 && branch < branchCount())
        shownBranch_ = branch;
    outcome.add(redrawStep());
    return outcome;
}

// The cells the shown step marks.
Outcome Game::redrawStep() const
{
    Outcome outcome;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            if (stepLookAt(col, row) != StepLook {})
                outcome.redraw.push_back({ col, row });
    return outcome;
}

Outcome Game::showStep(const solver::Step &step)
{
    // The old step is hidden first, so the cells it tinted are redrawn.
    Outcome outcome = hideStep();
    shownStep_ = step;
    // Runs are built from the live board, which is why a step shown at another position has none.
    shownRuns_ = solver::runsOf(step, gridOf(Board), pencilMarksOf(Board));
    shownBranch_ = 0;
    outcome.add(redrawStep());
    outcome.showBoard = true;
    return outcome;
}

Outcome Game::hideStep()
{
    // The redraw is collected while the old step still tints its cells.
    Outcome outcome = redrawStep();
    shownStep_.reset();
    // This also sets wholeBoard, since the board stops showing the position.
    dropShownPosition(outcome);
    shownRuns_.clear();
    shownBranch_ = 0;
    return outcome;
}

Outcome Game::showStepAt(const solver::PathPosition &position, const solver::Step &step)
{
    Outcome outcome = hideStep();
    shownPosition_ = withPosition(Board, position.digits, position.marks);
    shownStep_ = step;
    // The shown position can differ from the board in any cell, so every cell is redrawn.
    outcome.wholeBoard = true;
    outcome.showBoard = true;
    return outcome;
}

void Game::dropShownPosition(Outcome &outcome)
{
    // With no position shown nothing changes, and wholeBoard is left as it was.
    if (!shownPosition_)
        return;
    shownPosition_.reset();
    shownStep_.reset();
    outcome.wholeBoard = true;
}

Outcome Game::goTo(const solver::PathPosition &position)
{
    // replaceBoard records one undo step and clears the shown step and position.
    return replaceBoard(withPosition(Board, position.digits, position.marks));
}
