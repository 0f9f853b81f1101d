#include "puzzle_aid.h"

#include "logical_solver.h"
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

Outcome showHint(QWidget *parent, Game &game)
{
    const Hint hint = game.hint();
    if (hint.check.kind != solver::CheckKind::NoMistakes) {
        showMessage(parent, QMessageBox::Information, QString::fromStdString(hint.check.message));
        return {};
    }
    if (!hint.step) {
        showMessage(parent, QMessageBox::Information,
            QCoreApplication::translate(
                "TForm1", "No step that this program knows leads on from here."));
        return {};
    }
    if (!askMessage(parent, QMessageBox::Information,
            QString::fromStdString(solver::describe(*hint.step)),
            QCoreApplication::translate("TForm1", "Apply")))
        return {};
    return game.apply(*hint.step);
}
