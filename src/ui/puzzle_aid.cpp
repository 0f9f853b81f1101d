/*
 * Runs Check, Hint and Nudge through message boxes and returns the Outcome of the user's choice.
 * Hint and Nudge first ask the game for a hint. A mistake is reported as Check reports it, no step
 * gets a plain message, and otherwise the step opens in a non-modal HintBox. Nudge first asks with
 * only the nudge text, and opens the box only when the user asks to see the step.
 */
#include "puzzle_aid.h"

#include "explanation.h"
#include "hint_box.h"
#include "ladder.h"
#include "message_box.h"

#include <QCoreApplication>

namespace {

// A mistake found, in a box whose "Go to" moves the cursor to its first cell.
Outcome reportMistake(QWidget *parent, Game &game, const solver::CheckResult &result)
{
    const QString message = QString::fromStdString(result.message);
    // A mistake that names no cell gives nothing to go to: the box only informs, and the Outcome
    // is empty.
    if (result.cells.empty()) {
        showMessage(parent, QMessageBox::Information, message);
        return {};
    }
    const int first = result.cells.front();
    const QString go = QCoreApplication::translate("TForm1", "&Go to %1")
                           .arg(QString::fromStdString(solver::cellName(first)));
    // OK or Escape leaves the game as it was.
    if (!askMessage(parent, QMessageBox::Warning, message, go))
        return {};
    return game.moveCursor(solver::colOf(first), solver::rowOf(first));
}

} // namespace

Outcome checkBoard(QWidget *parent, Game &game)
{
    return reportMistake(parent, game, game.check());
}

namespace {

// The step the hint would show, else nothing, after the box that says why;
// a mistake's box may move the cursor, which goes to why.
std::optional<solver::Step> stepOrWhyNot(QWidget *parent, Game &game, Outcome &why)
{
    const Hint hint = game.hint();
    if (hint.check.kind != solver::CheckKind::NoMistakes) {
        // why holds the cursor move when Go to was chosen; the caller returns it in place of a
        // step.
        why = reportMistake(parent, game, hint.check);
        return std::nullopt;
    }
    // Without a step, the message is shown here and why stays empty.
    if (!hint.step)
        showMessage(parent, QMessageBox::Information,
            QCoreApplication::translate(
                "TForm1", "No step that this program knows leads on from here."));
    return hint.step;
}

Outcome showStepBox(QWidget *parent, Game &game, const solver::Step &step, const ShowOutcome &show)
{
    HintBox::openFor(parent, game, step, show);
    // The box returns at once; what it changes later is drawn through show, so there is nothing to
    // return now.
    return {};
}

} // namespace

Outcome showHint(QWidget *parent, Game &game, const ShowOutcome &show)
{
    Outcome why;
    const std::optional<solver::Step> step = stepOrWhyNot(parent, game, why);
    return step ? showStepBox(parent, game, *step, show) : why;
}

Outcome showNudge(QWidget *parent, Game &game, const ShowOutcome &show)
{
    Outcome why;
    const std::optional<solver::Step> step = stepOrWhyNot(parent, game, why);
    if (!step)
        return why;
    // Declining the button returns an empty Outcome, and the step is never drawn.
    if (!askMessage(parent, QMessageBox::Information, QString::fromStdString(solver::nudge(*step)),
            QCoreApplication::translate("TForm1", "&Show the step")))
        return {};
    return showStepBox(parent, game, *step, show);
}
