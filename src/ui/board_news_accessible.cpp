/*
 * Backs both accessible nodes of the board's news with one class, whose role decides its place.
 * The status bar's parent is the window's interface, and its one child is the notification. The
 * notification is a leaf whose parent is the news bar and whose name is the latest news. Both take
 * their rectangle and their visibility from the board and window they belong to.
 */
#include "board_news_accessible.h"

#include "board_accessibility.h"
#include "tform1.h"

BoardNewsAccessible::BoardNewsAccessible(const BoardAccessibility *board, QAccessible::Role role)
    : board_(board)
    , role_(role)
{ }

QAccessibleInterface *BoardNewsAccessible::parent() const
{
    if (role_ == QAccessible::StatusBar)
        return QAccessible::queryAccessibleInterface(board_->form());
    return board_->newsBar();
}

QAccessibleInterface *BoardNewsAccessible::child(int index) const
{
    return index == 0 && role_ == QAccessible::StatusBar ? board_->newsNote() : nullptr;
}

int BoardNewsAccessible::childCount() const
{
    return role_ == QAccessible::StatusBar ? 1 : 0;
}

int BoardNewsAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // A null child, or any other interface, gives -1, the index of a child not found.
    return child && child == board_->newsNote() && role_ == QAccessible::StatusBar ? 0 : -1;
}

QString BoardNewsAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && role_ == QAccessible::Notification ? board_->news()
                                                                        : QString();
}

QRect BoardNewsAccessible::rect() const
{
    return board_->boardRect(); // it tells of the board
}

QAccessible::State BoardNewsAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !board_->form()->isVisible();
    return state;
}
