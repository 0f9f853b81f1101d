#pragma once

#include "game.h"
#include "puzzle_aid.h"

#include <QWidget>

#include <optional>

class PathWorker;
class QLabel;
class QListWidget;
class QPushButton;
struct PathFound;

// The whole solution path from the board as it stands, in a window of its
// own beside the main window: a summary above, one line a step below. It is
// worked out beside the interface, and again whenever the board changes.
// The step chosen is drawn on the main board, on the position it is taken
// from; "Go to this step" sets the board there as one undo step.
class PathWindow : public QWidget
{
public:
    PathWindow(QWidget *form, Game &game, ShowOutcome show);

    // Shows the window beside the main window, with the path of the board as it stands.
    void open();
    // Told after every command: a board that changed gets its path anew.
    void boardMayHaveChanged();

protected:
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeBesideForm();
    void workOut();
    void showFound(const PathFound &found);
    void stepChosen(int row);
    void goToChosen();

    Game &game_;
    ShowOutcome show_;
    PathWorker *worker_;
    QLabel *summary_;
    QListWidget *list_;
    QPushButton *goTo_;
    std::optional<TBoard> workedOutFor_; // the board whose path is shown or under way
    std::optional<solver::SolutionPath> path_; // once worked out
};
