#pragma once

#include "game.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Every step available now, in a window of its own beside the main window,
// which it leaves free to use: the steps grouped by technique, one line
// each. Choosing a line shows its step on the board as a hint does; Apply
// makes it (one undo step). The list follows each change of the board.
class EveryStepWindow : public QWidget
{
    Q_OBJECT

public:
    using ShowOutcome = std::function<void(const Outcome &)>;

    EveryStepWindow(QWidget *mainWindow, Game &game, ShowOutcome show);

    // Lists the steps of the board as it is now, and shows the window.
    void open();
    // The board changed: the list is made again while the window is shown.
    void boardChanged();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void refill();
    void chosen(QTreeWidgetItem *item);
    void applyChosen();
    const solver::Step *stepOf(const QTreeWidgetItem *item) const;

    Game &game_;
    ShowOutcome show_;
    std::vector<solver::Step> steps_; // as listed; each line's data is its index
    QLabel *note_;
    QTreeWidget *list_;
    QPushButton *apply_;
};
