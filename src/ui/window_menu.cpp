// The context menu and the help: where every capability beyond the buttons
// and presses is found.
#include "tform1.h"

#include "board_geometry.h"
#include "message_box.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

namespace {

struct MenuEntry
{
    const char *text;
    const char *shortcut; // as QKeySequence reads it
    BoardCommand command;
};

const MenuEntry EditEntries[] = {
    { QT_TRANSLATE_NOOP("TForm1", "Undo"), "Ctrl+Z", BoardCommand::Undo },
    { QT_TRANSLATE_NOOP("TForm1", "Redo"), "Ctrl+Shift+Z", BoardCommand::Redo },
    { QT_TRANSLATE_NOOP("TForm1", "Copy"), "Ctrl+C", BoardCommand::Copy },
    { QT_TRANSLATE_NOOP("TForm1", "Copy with pencil marks"), "Ctrl+Shift+C",
        BoardCommand::CopyPencilMarks },
    { QT_TRANSLATE_NOOP("TForm1", "Paste"), "Ctrl+V", BoardCommand::Paste },
};

const MenuEntry AidEntries[] = {
    { QT_TRANSLATE_NOOP("TForm1", "Check"), "Ctrl+E", BoardCommand::Check },
    { QT_TRANSLATE_NOOP("TForm1", "Hint"), "Ctrl+H", BoardCommand::Hint },
    { QT_TRANSLATE_NOOP("TForm1", "New puzzle"), "Ctrl+N", BoardCommand::NewPuzzle },
};

} // namespace

QMenu *TForm1::contextMenu()
{
    if (contextMenu_)
        return contextMenu_;
    contextMenu_ = new QMenu(this);
    contextMenu_->setObjectName(QStringLiteral("ContextMenu"));
    const auto add = [this](const MenuEntry &entry) {
        QAction *action = contextMenu_->addAction(tr(entry.text));
        // Shown in the menu; the keys themselves are read by keyPressEvent.
        action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        action->setShortcutContext(Qt::WidgetShortcut);
        const BoardCommand command = entry.command;
        connect(action, &QAction::triggered, this,
            [this, command] { guarded([this, command] { runCommand({ command }); }); });
    };
    for (const MenuEntry &entry : EditEntries)
        add(entry);
    contextMenu_->addSeparator();
    for (const MenuEntry &entry : AidEntries)
        add(entry);
    addLevelMenu(contextMenu_);
    contextMenu_->addSeparator();
    add({ QT_TRANSLATE_NOOP("TForm1", "Keys to the board"), "F6", BoardCommand::ToBoard });
    add({ QT_TRANSLATE_NOOP("TForm1", "Keyboard and mouse help"), "F1", BoardCommand::Help });
    return contextMenu_;
}

void TForm1::showContextMenu(QPoint at)
{
    contextMenu()->popup(mapToGlobal(at));
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Mouse) {
        // A right press on the board places a digit, and one made while the
        // window holds the mouse for the left button belongs to that press.
        const bool onBoard = QRect(0, 0, BoardPixels, BoardPixels).contains(event->pos());
        if (onBoard || !rect().contains(event->pos())
            || QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
            return;
    }
    showContextMenu(
        event->reason() == QContextMenuEvent::Mouse ? event->pos() : (cursor_ * CellPixels));
}

void TForm1::showHelp()
{
    showMessage(this, QMessageBox::Information,
        tr(R"(Mouse, on a cell (each of its nine small squares stands for its digit, 1 2 3 / 4 5 6 / 7 8 9):
  Right press: place that digit.
  Left press: empty the cell and flip that pencil mark.
  Middle press: show where you pressed, in the box under LOAD.
  Right press beside the board: this program's menu.

Buttons:
  Kresli: draw the board.
  Clear: empty every cell and clear every pencil mark.
  Moznosti: mark in every cell the digits still possible.
  Kontrola: count the digits repeated in a column, row or box.
  SAVE, LOAD: write the board to a file, read one back (LOAD also reads a puzzle as text).

Keys, while no edit box has the focus:
  Arrows: move the keyboard cursor; Home, End: to the row's first or last cell;
  Ctrl+Home, Ctrl+End: to the first or last cell of the board.
  1-9: place the digit; Shift+1-9 or Alt+1-9: flip that pencil mark.
  0, Delete, Backspace: empty the cell, keeping its pencil marks.
  Ctrl+Z: undo; Ctrl+Shift+Z or Ctrl+Y: redo.
  Ctrl+C: copy the puzzle as a line of 81 digits; Ctrl+Shift+C: copy it with pencil marks.
  Ctrl+V: paste a puzzle (81 digits with 0 or . for empty, a pencil-mark grid, or a board file).
  Ctrl+E: check the board against its solution.
  Ctrl+H: a hint: the next logical step, which you may apply.
  Ctrl+N: a new puzzle of the last level chosen (Medium at first).
  Menu key or Shift+F10: this program's menu; F1: this help.
  F6, from an edit box too: the keys to the board, with the cursor shown.

Cells are named by row and column counted from 1: r4c3 is row 4, column 3.)"));
}
