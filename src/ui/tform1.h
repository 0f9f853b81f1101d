#pragma once

#include "board.h"
#include "command.h"
#include "drawing/board_picture.h"
#include "error_report.h"
#include "file_dialog.h"
#include "game.h"
#include "practise.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <exception>
#include <memory>
#include <optional>

class BoardAccessibility;
class EveryStepWindow;
class PractiseDealer;
class PathWindow;
class PuzzleDealer;
class QLineEdit;
class QMenu;

// The program's one window: the board on the left, buttons and two edit
// boxes on the right. It builds the controls, turns presses, keys and menu
// entries into the game's commands, and draws and tells what they changed.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(std::unique_ptr<FileDialog> openDialog = QtFileDialog::ForOpening(),
        std::unique_ptr<FileDialog> saveDialog = QtFileDialog::ForSaving(),
        std::unique_ptr<FileDialog> pictureDialog = QtFileDialog::ForPictures());
    ~TForm1() override;

    // Draw into the retained picture of the board and have it repainted.
    void DrawCell(int Col, int Row, int Size);
    void DrawBoard();

    const QImage &boardImage() const { return picture_.image(); }
    // The board as the window shows it: the picture with a step's links over it.
    QImage shownBoardImage() const;
    const Game &game() const { return game_; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // A picture dropped on the window is read as LOAD reads a picture file.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // The board's keys reach it from a focused button too.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Makes the retained picture anew, at the screen's pixel ratio and in the
    // theme's colours, with every cell drawn so far drawn again.
    void renewBoardImage();
    // The window's background is the theme's button face, and the board is
    // drawn in the theme's colours, even when the theme changes.
    void followTheme();

    // Runs a handler; a failure ends it and is shown in the error report.
    template<typename Handler>
    void guarded(Handler handler);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void FormMouseDown(Qt::MouseButton Button, int X, int Y);
    void colourPress(Qt::MouseButton button, int x, int y);

    void runCommand(Command command, int digit = 0);
    // Draws what a command changed and tells the screen reader.
    void showOutcome(const Outcome &outcome);
    // Why an edit of a given changed nothing.
    void sayGivenStands(CellPosition cell);
    void showContextMenu(QPoint at);
    void newPuzzle(solver::Level level);
    void openEveryStep();
    // A technique's row + 1, or 0 to choose the technique from a menu first.
    void practise(int technique);
    void practiseFound(
        solver::Technique technique, const std::optional<solver::PractisePosition> &position);
    void exportPicture();
    // The puzzle read from a picture, placed as a paste places it.
    void placePicture(const QImage &picture, BoardChange named);

    void showSolutionPath();

    // The buttons are found by their names; only the edit boxes are written later.
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    std::unique_ptr<FileDialog> OpenDialog1;
    std::unique_ptr<FileDialog> SaveDialog1;
    std::unique_ptr<FileDialog> pictureDialog_; // for the board as a picture

    Game game_;
    BoardAccessibility *accessibility_; // the board for screen readers
    PuzzleDealer *dealer_;
    PractiseDealer *practiseDealer_;
    EveryStepWindow *everyStep_ = nullptr; // made when first opened
    BoardPicture picture_;
    QMenu *contextMenu_ = nullptr; // made when first opened
    PathWindow *pathWindow_ = nullptr; // made when first opened
    std::optional<CellPosition> givenToExplain_; // once the press that left it is over
    bool linksShown_ = false; // a step's links were painted over the board
};

template<typename Handler>
void TForm1::guarded(Handler handler)
{
    // No exception may unwind through Qt's event dispatch.
    try {
        handler();
    } catch (const std::exception &failure) {
        showErrorReport(this, QString::fromUtf8(failure.what()));
    }
}
