/*
 * Has Qt build FormAccessible for the main window and BoardTableAccessible for the board object,
 * through a factory installed once. FormAccessible shifts Qt's own children of the window by one:
 * index 0 is the board's table, then Qt's children, and last the news bar. child and indexOfChild
 * must apply the same shift. Until the board object exists, every override falls back to
 * QAccessibleWidget unchanged.
 */
#include "accessibility/form_accessible.h"

#include "accessibility/board_accessibility.h"
#include "accessibility/board_table_accessible.h"

#include <QWidget>

namespace {

// Returns null for any other class, so Qt falls back to its own interface for it.
QAccessibleInterface *formAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm1") && object->isWidgetType())
        return new FormAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("BoardAccessibility"))
        if (auto *board = qobject_cast<BoardAccessibility *>(object))
            return new BoardTableAccessible(board);
    return nullptr;
}

} // namespace

FormAccessible::FormAccessible(QWidget *form)
    : QAccessibleWidget(form)
{ }

BoardAccessibility *FormAccessible::board() const
{
    // Made first in the window's constructor; asked for before that, the window has no board yet.
    return widget()->findChild<BoardAccessibility *>(QString(), Qt::FindDirectChildrenOnly);
}

int FormAccessible::childCount() const
{
    // The two extra children are the board's table and the news bar.
    return QAccessibleWidget::childCount() + (board() ? 2 : 0);
}

QAccessibleInterface *FormAccessible::child(int index) const
{
    BoardAccessibility *table = board();
    if (!table)
        return QAccessibleWidget::child(index);
    if (index == 0)
        return QAccessible::queryAccessibleInterface(table);
    // Example: with 8 children of Qt's own, childCount is 10; index 9 is the news bar and index 1
    // is Qt's child 0.
    if (index == childCount() - 1)
        return table->newsBar();
    return QAccessibleWidget::child(index - 1);
}

int FormAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    BoardAccessibility *table = board();
    if (!table)
        return QAccessibleWidget::indexOfChild(child);
    if (child && child->object() == table)
        return 0;
    // The news bar is matched by its interface, since it is not the table's object.
    if (child && child == table->newsBar())
        return childCount() - 1;
    const int control = QAccessibleWidget::indexOfChild(child);
    // A child unknown to Qt stays -1; any other moves up one for the table in front.
    return control < 0 ? -1 : control + 1;
}

QAccessibleInterface *FormAccessible::focusChild() const
{
    // While the board has the cursor the focus is on its cell, not on the whole window.
    if (BoardAccessibility *table = board(); table && table->focusedCell())
        return QAccessible::queryAccessibleInterface(table)->focusChild();
    return QAccessibleWidget::focusChild();
}

void installFormAccessibleFactory()
{
    // A function-local static is initialised only once, even under concurrent calls, so repeated
    // calls install the factory once.
    static const bool installed = [] {
        QAccessible::installFactory(formAccessibleFactory);
        return true;
    }();
    (void)installed;
}
