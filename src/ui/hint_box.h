#pragma once

#include "explanation.h"
#include "game.h"

#include <QMessageBox>

#include <functional>

class QLabel;

// Hint's box: the step told as lines, beside the main window and never over
// the board, open while the user looks at the step drawn on the board.
// It is not modal: the board's keys pressed in it go on to the window, so
// the cursor still moves; PageDown and PageUp, and its buttons, step through
// a forcing step's branches, the board drawing the one being read. Apply
// makes the step, Close (or Escape) leaves the board as it was; either way,
// and when the board changes under it, the step is no longer shown.
class HintBox : public QMessageBox
{
    Q_OBJECT

public:
    using ShowOutcome = std::function<void(const Outcome &)>;

    // Shows the step on the board and opens its box beside the form, closing one open before.
    static void openFor(
        QWidget *form, Game &game, const solver::Step &step, const ShowOutcome &show);
    // The box open over the form, if any.
    static HintBox *openOn(QWidget *form);
    // A change of the board's contents closes the box: its step may no longer hold.
    static void followBoard(QWidget *form, const Outcome &outcome);

    // Where the box goes: beside the window's frame on the screen, else
    // beside the board inside it; never over the board.
    static QPoint placeFor(QSize box, QRect frame, QRect board, QRect screen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    HintBox(QWidget *form, Game &game, const solver::Step &step, const ShowOutcome &show);
    void addBranchButtons();
    void stepBranch(int by);
    void finish();
    void placeBesideForm();

    QWidget *form_;
    Game &game_;
    solver::Step step_;
    ShowOutcome show_;
    std::vector<solver::StepLine> lines_;
    QAbstractButton *apply_;
    QLabel *branchLabel_ = nullptr;
};
