/*
 * Answers assistive tools about one board cell by reading the shared Board and the
 * BoardAccessibility on every call. Its name comes from the digit and whether it was given, and
 * its description from the highlight, the digit and the colours. Its place on screen and its focus
 * come from the board object, while validity and visibility follow its table.
 */
#include "accessibility/board_cell_accessible.h"

#include "accessibility/board_accessibility.h"
#include "accessibility/cell_accessible_text.h"

BoardCellAccessible::BoardCellAccessible(
    QAccessibleInterface *table, BoardAccessibility *board, int col, int row)
    : table_(table)
    , board_(board)
    , col_(col)
    , row_(row)
{ }

bool BoardCellAccessible::isValid() const
{
    return table_->isValid();
}

QAccessibleInterface *BoardCellAccessible::parent() const
{
    return table_;
}

QAccessibleInterface *BoardCellAccessible::table() const
{
    return table_;
}

QString BoardCellAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // Board is indexed column first, then row, as givenAt and cellRect take them.
        return cellAccessibleName(col_, row_, Board[col_][row_], board_->givenAt(col_, row_));
    case QAccessible::Description:
        return cellAccessibleDescription(
            board_->highlightOn(col_, row_), Board[col_][row_], board_->coloursAt(col_, row_));
    default:
        return QString();
    }
}

QRect BoardCellAccessible::rect() const
{
    return board_->cellRect(col_, row_);
}

QAccessible::State BoardCellAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    const std::optional<CellPosition> focused = board_->focusedCell();
    state.focused = focused && focused->col == col_ && focused->row == row_;
    // Hidden whenever the table is, which is whenever the window is not visible.
    state.invisible = table_->state().invisible;
    return state;
}

void *BoardCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}
