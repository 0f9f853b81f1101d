// The window's input: presses on the board, keys, and the context menu.
#include "tform1.h"

#include "command_table.h"
#include "drawing/board_geometry.h"
#include "drawing/hit_test.h"
#include "window_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QtMath>

#include <utility>

namespace {

constexpr Qt::KeyboardModifiers ColourPressModifiers = Qt::ControlModifier | Qt::AltModifier;

bool inEditBox()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr;
}

} // namespace

void TForm1::FormMouseDown(Qt::MouseButton Button, int X, int Y)
{
    const std::optional<THit> hit = HitTest(X, Y);
    if (!hit)
        return; // off the board: there is no cell to edit
    const Press press = Button == Qt::LeftButton ? Press::Left
        : Button == Qt::RightButton              ? Press::Right
                                                 : Press::Middle;
    showOutcome(game_.press(press, hit->Col, hit->Row, hit->Digit));
}

// A left or right press with Ctrl and Alt held paints what it lands on; it echoes nothing.
void TForm1::colourPress(Qt::MouseButton button, int x, int y)
{
    if (const std::optional<THit> hit = HitTest(x, y))
        showOutcome(game_.colourPress(
            button == Qt::LeftButton ? Press::Left : Press::Right, hit->Col, hit->Row, hit->Digit));
}

void TForm1::mousePressEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton)
        return;
    const QPointF at = event->position();
    if (event->modifiers().testFlags(ColourPressModifiers) && button != Qt::MiddleButton) {
        guarded([&] { colourPress(button, qFloor(at.x()), qFloor(at.y())); });
        return;
    }
    guarded([&] { FormMouseDown(button, qFloor(at.x()), qFloor(at.y())); });
}

void TForm1::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click arrives as a double-click event.
    mousePressEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    const KeyCommand command = keyCommand(event->key(), event->modifiers());
    // An edit box keeps every key it does not use for itself, but the one that leaves it.
    if (command.command == Command::None || (inEditBox() && command.command != Command::ToBoard)) {
        QWidget::keyPressEvent(event);
        return;
    }
    guarded([&] { runCommand(command.command, command.digit); });
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // A button would take the arrows to move the focus; the board's keys go to the board.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (keyCommand(key->key(), key->modifiers()).command != Command::None) {
            setFocus(Qt::OtherFocusReason);
            keyPressEvent(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::mouseReleaseEvent(QMouseEvent *event)
{
    if (const std::optional<CellPosition> given = std::exchange(givenToExplain_, std::nullopt))
        sayGivenStands(*given);
    QWidget::mouseReleaseEvent(event);
}

void TForm1::showContextMenu(QPoint at)
{
    if (!contextMenu_)
        contextMenu_ = makeContextMenu(
            this,
            [this](Command command, int digit) { guarded([&] { runCommand(command, digit); }); },
            [this](solver::Level level) { guarded([&] { newPuzzle(level); }); });
    updateContextMenu(contextMenu_, game_);
    contextMenu_->popup(mapToGlobal(at));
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
    const CellPosition cursor = game_.cursor();
    showContextMenu(event->reason() == QContextMenuEvent::Mouse
            ? event->pos()
            : QPoint(cursor.col, cursor.row) * CellPixels);
}
