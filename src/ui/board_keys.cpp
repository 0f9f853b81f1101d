// The board from the keyboard: the cursor, digits and pencil marks typed at
// it, and undo and redo.
#include "tform1.h"

#include "board_geometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

BoardHistory &TForm1::history()
{
    if (!history_)
        history_ = std::make_unique<BoardHistory>();
    return *history_;
}

void TForm1::undo(bool back)
{
    if (!history_)
        return;
    const std::optional<ChangedCells> cells = back ? history_->undo(Board) : history_->redo(Board);
    if (!cells)
        return;
    accessibility_->cellsChanged(*cells);
    accessibility_->announce(back ? BoardChange::Undone : BoardChange::Redone);
    if (!boardDrawn()) {
        DrawBoard();
        return;
    }
    for (const CellPosition &cell : *cells)
        DrawCell(cell.col, cell.row, SubCellSize);
}

void TForm1::replaceBoard(const TBoard &board)
{
    changeBoard([&] { Board = board; });
    DrawBoard();
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    const KeyCommand command = keyCommand(event->key(), event->modifiers());
    // An edit box keeps every key it does not use for itself, but the one that leaves it.
    const bool inEditBox = qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr;
    if (command.command == BoardCommand::None
        || (inEditBox && command.command != BoardCommand::ToBoard)) {
        QWidget::keyPressEvent(event);
        return;
    }
    guarded([&] { runCommand(command); });
}

void TForm1::runCommand(const KeyCommand &command)
{
    const int col = cursor_.x();
    const int row = cursor_.y();
    constexpr int Last = BoardSize - 1;
    switch (command.command) {
    case BoardCommand::MoveLeft:
        return moveCursor(col - 1, row);
    case BoardCommand::MoveRight:
        return moveCursor(col + 1, row);
    case BoardCommand::MoveUp:
        return moveCursor(col, row - 1);
    case BoardCommand::MoveDown:
        return moveCursor(col, row + 1);
    case BoardCommand::RowStart:
        return moveCursor(0, row);
    case BoardCommand::RowEnd:
        return moveCursor(Last, row);
    case BoardCommand::FirstCell:
        return moveCursor(0, 0);
    case BoardCommand::LastCell:
        return moveCursor(Last, Last);
    case BoardCommand::Place:
    case BoardCommand::Mark:
    case BoardCommand::Empty:
        return editAtCursor(command);
    case BoardCommand::Undo:
        return undo(true);
    case BoardCommand::Redo:
        return undo(false);
    case BoardCommand::Copy:
        return copyBoard(false);
    case BoardCommand::CopyPencilMarks:
        return copyBoard(true);
    case BoardCommand::Paste:
        return pasteBoard();
    case BoardCommand::Help:
        return showHelp();
    case BoardCommand::ToBoard:
        return toBoard();
    case BoardCommand::Menu:
        return showContextMenu(
            (cursor_ + QPoint(1, 1)) * CellPixels - QPoint(1, 1) * (CellPixels / 2));
    default:
        return runAidCommand(command.command);
    }
}

void TForm1::editAtCursor(const KeyCommand &command)
{
    if (!cursorShown_)
        moveCursor(cursor_.x(), cursor_.y());
    const int col = cursor_.x();
    const int row = cursor_.y();
    if (command.command == BoardCommand::Empty) {
        changeBoard([&] { SetCellValue(col, row, 0); });
        DrawCell(col, row, SubCellSize);
        return;
    }
    pressSquare(command.command == BoardCommand::Place ? Qt::RightButton : Qt::LeftButton, col, row,
        command.digit);
}

// Gives the keys to the board, with the cursor shown where it was: the way
// there without the mouse, Tab going round the controls only.
void TForm1::toBoard()
{
    setFocus(Qt::OtherFocusReason);
    moveCursor(cursor_.x(), cursor_.y());
}

// Moves the cursor, stopping at the board's edge, and shows it from then on.
void TForm1::moveCursor(int col, int row)
{
    if (!boardDrawn())
        DrawBoard(); // the keys work on a board the user can see
    const QPoint from = cursor_;
    cursor_ = QPoint(std::clamp(col, 0, BoardSize - 1), std::clamp(row, 0, BoardSize - 1));
    cursorShown_ = true;
    if (from != cursor_)
        DrawCell(from.x(), from.y(), SubCellSize); // takes the cursor away from the old cell
    DrawCell(cursor_.x(), cursor_.y(), SubCellSize);
    accessibility_->cursorMoved();
}
