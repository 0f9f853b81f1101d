// The solver's aid in the window: Check, Hint and New puzzle.
#include "tform1.h"

#include "board_geometry.h"
#include "check.h"
#include "generator.h"
#include "logical_solver.h"
#include "message_box.h"

#include <QMenu>
#include <QRandomGenerator>
#include <QThread>

namespace {

// A name's index is the solver::Level value that addLevelMenu makes from it.
const char *const LevelNames[]
    = { QT_TRANSLATE_NOOP("TForm1", "Easy"), QT_TRANSLATE_NOOP("TForm1", "Medium"),
          QT_TRANSLATE_NOOP("TForm1", "Hard"), QT_TRANSLATE_NOOP("TForm1", "Very hard") };

QPoint cellPoint(int cell)
{
    // x is the column and y the row, as moveCursor takes them.
    return QPoint(solver::colOf(cell), solver::rowOf(cell));
}

// A puzzle's givens on an otherwise empty board, every flag off.
TBoard boardOf(const solver::Grid &grid)
{
    // Value-initialised, so every candidate and flag is zero and only Value is written.
    TBoard board {};
    for (int cell = 0; cell < solver::CellCount; ++cell)
        board[solver::colOf(cell)][solver::rowOf(cell)].Value = grid[std::size_t(cell)];
    return board;
}

} // namespace

void TForm1::runAidCommand(BoardCommand command)
{
    // Any other command is not an aid command and does nothing.
    switch (command) {
    case BoardCommand::Check:
        return checkBoard();
    case BoardCommand::Hint:
        return showHint();
    case BoardCommand::NewPuzzle:
        // The menu-less command repeats the level last asked for.
        return newPuzzle(lastLevel_);
    default:
        return;
    }
}

void TForm1::addLevelMenu(QMenu *menu)
{
    QMenu *levels = menu->addMenu(tr("New puzzle of level"));
    // Each action captures its own level by value.
    for (int level = 0; level < int(std::size(LevelNames)); ++level)
        connect(levels->addAction(tr(LevelNames[level])), &QAction::triggered, this,
            [this, level] { guarded([&] { newPuzzle(solver::Level(level)); }); });
}

// The board's check: against the givens of the puzzle it was dealt or
// pasted as, while they still stand, else against its own digits.
solver::CheckResult TForm1::boardCheck() const
{
    const solver::Grid digits = solver::gridOf(Board);
    solver::Candidates marksOn {};
    // Folds each cell's marks into a bit set, e.g. marks 3 and 7 give digitBit(3) | digitBit(7).
    for (int cell = 0; cell < solver::CellCount; ++cell)
        for (int d = 1; d <= DigitCount; ++d)
            if (Board[solver::colOf(cell)][solver::rowOf(cell)].Candidates[d] != 0)
                marksOn[std::size_t(cell)] |= solver::digitBit(d);
    // A given of 0 is a free cell. As soon as any given is overwritten by another digit, the
    // givens no longer stand and the board is checked on its own digits.
    for (std::size_t cell = 0; givens_ && cell < givens_->size(); ++cell)
        if ((*givens_)[cell] != 0 && (*givens_)[cell] != digits[cell])
            return solver::check(digits, marksOn);
    return givens_ ? solver::check(*givens_, digits, marksOn) : solver::check(digits, marksOn);
}

void TForm1::checkBoard()
{
    const solver::CheckResult result = boardCheck();
    // With no cell to point at, the message is all there is to show.
    if (result.cells.empty()) {
        showMessage(this, QMessageBox::Information, QString::fromStdString(result.message));
        return;
    }
    // Only the first reported cell is offered as a place to go.
    const QPoint first = cellPoint(result.cells.front());
    const QString go
        = tr("Go to %1").arg(QString::fromStdString(solver::cellName(result.cells.front())));
    if (askMessage(this, QMessageBox::Warning, QString::fromStdString(result.message), go))
        moveCursor(first.x(), first.y());
}

void TForm1::showHint()
{
    const solver::CheckResult result = boardCheck();
    // A hint is sought only on a board without mistakes; otherwise the check's own message is
    // shown.
    if (result.kind != solver::CheckKind::NoMistakes) {
        showMessage(this, QMessageBox::Information, QString::fromStdString(result.message));
        return;
    }
    solver::Grid digits = solver::gridOf(Board);
    solver::Candidates marks = solver::pencilMarksOf(Board);
    const std::optional<solver::Step> step = solver::nextStep(digits, marks);
    if (!step) {
        showMessage(this, QMessageBox::Information,
            tr("No step that this program knows leads on from here."));
        return;
    }
    if (!askMessage(this, QMessageBox::Information, QString::fromStdString(solver::describe(*step)),
            tr("Apply")))
        return;
    applyStep(*step);
}

// Places and strikes out as the step says. Marks are written where the
// cell showed marks already, or where the step strikes one out.
void TForm1::applyStep(const solver::Step &step)
{
    solver::Grid digits = solver::gridOf(Board);
    solver::Candidates marks = solver::pencilMarksOf(Board);
    // The step is applied to copies; the board itself changes only inside changeBoard.
    solver::apply(step, digits, marks);
    const auto hadMarks = [](const TCell &cell) {
        for (int d = 1; d <= DigitCount; ++d)
            if (cell.Candidates[d] != 0)
                return true;
        return false;
    };
    changeBoard([&] {
        for (int cell = 0; cell < solver::CellCount; ++cell) {
            TCell &target = Board[solver::colOf(cell)][solver::rowOf(cell)];
            const bool struck = std::any_of(step.eliminations.begin(), step.eliminations.end(),
                [cell](const solver::Elimination &e) { return e.cell == cell; });
            // A cell neither struck by the step nor showing marks keeps its blank marks, so a hint
            // writes no marks the user never wrote.
            if (!struck && !hadMarks(target))
                continue;
            // All of the cell's marks are rewritten from the solver's copy, not only the struck
            // one.
            for (int d = 1; d <= DigitCount; ++d)
                target.Candidates[d] = (marks[std::size_t(cell)] & solver::digitBit(d)) ? 1 : 0;
        }
        if (step.placement)
            Board[solver::colOf(step.placement->cell)][solver::rowOf(step.placement->cell)].Value
                = std::uint16_t(step.placement->digit);
    });
    DrawBoard();
    // The cursor goes to the placed cell, or else to the first struck cell.
    const int cell = step.placement ? step.placement->cell : step.eliminations.front().cell;
    moveCursor(cellPoint(cell).x(), cellPoint(cell).y());
}

// Generating can take a second for the hardest level, so it runs beside the
// interface; the board changes only when the puzzle is back on this thread.
void TForm1::newPuzzle(solver::Level level)
{
    // A request made while a puzzle is being generated is dropped.
    if (generator_)
        return; // one at a time
    lastLevel_ = level;
    // The seed is drawn here and passed into the thread by value.
    const std::uint64_t seed = QRandomGenerator::global()->generate64();
    // The queued call carries the puzzle by value to the window's thread, where dealPuzzle changes
    // the board.
    generator_.reset(QThread::create([this, level, seed] {
        const solver::Grid puzzle = solver::generate(level, seed);
        QMetaObject::invokeMethod(
            this, [this, puzzle] { dealPuzzle(puzzle); }, Qt::QueuedConnection);
    }));
    setCursor(Qt::BusyCursor);
    generator_->start();
}

void TForm1::dealPuzzle(const solver::Grid &puzzle)
{
    // The thread posted this call as its last act, so waiting for it is short and it has ended
    // before it is deleted.
    generator_->wait();
    generator_.reset();
    unsetCursor();
    // The givens are kept so that boardCheck compares the board against them.
    givens_ = puzzle;
    replaceBoard(boardOf(puzzle));
    accessibility_->announce(BoardChange::NewPuzzle);
}
