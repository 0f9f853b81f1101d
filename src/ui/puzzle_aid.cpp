#include "puzzle_aid.h"

#include "explanation.h"
#include "ladder.h"
#include "message_box.h"

#include <QCoreApplication>

Outcome checkBoard(QWidget *parent, Game &game)
{
    const solver::CheckResult result = game.check();
    const QString message = QString::fromStdString(result.message);
    if (result.cells.empty()) {
        showMessage(parent, QMessageBox::Information, message);
        return {};
    }
    const int first = result.cells.front();
    const QString go = QCoreApplication::translate("TForm1", "Go to %1")
                           .arg(QString::fromStdString(solver::cellName(first)));
    if (!askMessage(parent, QMessageBox::Warning, message, go))
        return {};
    return game.moveCursor(solver::colOf(first), solver::rowOf(first));
}

namespace {

// The step the hint would show, else nothing, after the box that says why.
std::optional<solver::Step> stepOrWhyNot(QWidget *parent, const Hint &hint)
{
    if (hint.check.kind != solver::CheckKind::NoMistakes) {
        showMessage(parent, QMessageBox::Information, QString::fromStdString(hint.check.message));
        return std::nullopt;
    }
    if (!hint.step)
        showMessage(parent, QMessageBox::Information,
            QCoreApplication::translate(
                "TForm1", "No step that this program knows leads on from here."));
    return hint.step;
}

Outcome showStepBox(QWidget *parent, Game &game, const solver::Step &step, const ShowOutcome &show)
{
    show(game.showStep(step));
    const bool apply = askMessage(parent, QMessageBox::Information,
        QString::fromStdString(solver::describe(step)),
        QCoreApplication::translate("TForm1", "Apply"));
    const bool stillShown = game.showingStep(); // no puzzle dealt while the box was open
    Outcome outcome = game.hideStep();
    if (apply && stillShown)
        outcome.add(game.apply(step));
    return outcome;
}

} // namespace

Outcome showHint(QWidget *parent, Game &game, const ShowOutcome &show)
{
    const std::optional<solver::Step> step = stepOrWhyNot(parent, game.hint());
    return step ? showStepBox(parent, game, *step, show) : Outcome {};
}

Outcome showNudge(QWidget *parent, Game &game, const ShowOutcome &show)
{
    const std::optional<solver::Step> step = stepOrWhyNot(parent, game.hint());
    if (!step)
        return {};
    if (!askMessage(parent, QMessageBox::Information, QString::fromStdString(solver::nudge(*step)),
            QCoreApplication::translate("TForm1", "Show the step")))
        return {};
    return showStepBox(parent, game, *step, show);
}
