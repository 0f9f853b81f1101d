#pragma once

#include "board_accessibility.h"
#include "board_history.h"
#include "file_dialog.h"
#include "key_commands.h"
#include "rating.h"

#include "error_report.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <bitset>
#include <exception>
#include <memory>
#include <optional>

class QLineEdit;
class QMenu;
class QThread;

namespace solver {
struct CheckResult;
struct Step;
} // namespace solver

// The program's one window: the board on the left, buttons and two edit
// boxes on the right. Mouse presses on the board edit its cells; keys, the
// context menu and the clipboard reach the same edits, and every change of
// the board can be undone.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(std::unique_ptr<FileDialog> openDialog = QtFileDialog::ForOpening(),
        std::unique_ptr<FileDialog> saveDialog = QtFileDialog::ForSaving());
    ~TForm1() override;

    // Draw into the retained picture of the board and have it repainted.
    void DrawCell(int Col, int Row, int Size);
    void DrawBoard();

    const QImage &boardImage() const { return boardImage_; }
    // The keyboard cursor's cell as (column, row), and whether it is drawn.
    QPoint cursorCell() const { return cursor_; }
    bool cursorShown() const { return cursorShown_; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Makes the retained picture anew, at the screen's pixel ratio and in the
    // theme's colours, with every cell drawn so far drawn again.
    void renewBoardImage();
    // The window's background is the theme's button face, and the board is
    // drawn in the theme's colours, even when the theme changes.
    void followTheme();
    bool boardDrawn() const { return drawnCells_.all(); }

    void addButton(const char *name, const QString &caption, int left, int top,
        void (TForm1::*handler)(), const QString &toolTip);
    QLineEdit *addEdit(const char *name, int left, int top);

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

    // A press on square digit of a cell: echo, edit, redraw.
    void pressSquare(Qt::MouseButton button, int col, int row, int digit);
    // Runs edit on Board and keeps what it changed as one undo step.
    template<typename Edit>
    void changeBoard(Edit edit);
    BoardHistory &history();
    void undo(bool back);
    void replaceBoard(const TBoard &board);

    void runCommand(const KeyCommand &command);
    void editAtCursor(const KeyCommand &command);
    void toBoard();
    void moveCursor(int col, int row);
    void drawCursor();

    void copyBoard(bool withPencilMarks);
    void pasteBoard();
    QMenu *contextMenu();
    void showContextMenu(QPoint at);
    void showHelp();
    // Check, Hint and New puzzle.
    void runAidCommand(BoardCommand command);
    void addLevelMenu(QMenu *menu);
    solver::CheckResult boardCheck() const;
    void checkBoard();
    void showHint();
    void applyStep(const solver::Step &step);
    void newPuzzle(solver::Level level);
    void dealPuzzle(const solver::Grid &puzzle);

    // The buttons are found by their names; only the edit boxes are written later.
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    std::unique_ptr<FileDialog> OpenDialog1;
    std::unique_ptr<FileDialog> SaveDialog1;

    BoardAccessibility *accessibility_; // the board for screen readers
    QImage boardImage_;
    std::bitset<BoardSize * BoardSize> drawnCells_; // column by column
    QPoint cursor_ { 0, 0 };
    bool cursorShown_ = false; // from the first key on the board on
    std::unique_ptr<BoardHistory> history_; // made at the first change
    QMenu *contextMenu_ = nullptr; // made when first opened
    std::optional<solver::Grid> givens_; // of the puzzle last dealt or pasted
    solver::Level lastLevel_ = solver::Level::Medium;
    std::unique_ptr<QThread> generator_; // while a new puzzle is being made
};

template<typename Edit>
void TForm1::changeBoard(Edit edit)
{
    const TBoard before = Board;
    edit(); // a failure leaves the board as it was, and no step
    history().record(before, Board);
    accessibility_->boardChanged(before, Board);
}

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
