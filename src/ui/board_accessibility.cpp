/*
 * Stands for the board in Qt's accessibility tree; its parent is the window, which draws the
 * board. It turns the game's cursor and highlight into the focused cell and highlight digit. It
 * gives board and cell rectangles in screen coordinates from the window's top-left corner. It
 * sends Qt accessibility events for changed cells and cursor moves.
 */
#include "board_accessibility.h"

#include "board_geometry.h"
#include "game.h"

#include <QWidget>

BoardAccessibility::BoardAccessibility(QWidget *window, const Game &game)
    : QObject(window)
    , game_(game)
{
    setObjectName(QStringLiteral("BoardAccessibility"));
}

QWidget *BoardAccessibility::window() const
{
    // The constructor makes the window the parent, so the cast holds while the parent stays the
    // same.
    return static_cast<QWidget *>(parent());
}

std::optional<CellPosition> BoardAccessibility::focusedCell() const
{
    // No cell has the focus when the cursor is hidden or another window has the keys.
    if (!game_.cursorShown() || !window()->hasFocus())
        return std::nullopt;
    return game_.cursor();
}

QRect BoardAccessibility::boardRect() const
{
    // The board fills a BoardPixels square at the window's top-left corner.
    return QRect(window()->mapToGlobal(QPoint(0, 0)), QSize(BoardPixels, BoardPixels));
}

QRect BoardAccessibility::cellRect(int col, int row) const
{
    // Example: col 2, row 1 starts at (2 × CellPixels, CellPixels) inside the window.
    return QRect(window()->mapToGlobal(QPoint(col * CellPixels, row * CellPixels)),
        QSize(CellPixels, CellPixels));
}

int BoardAccessibility::highlightOn(int col, int row) const
{
    return game_.tintAt(col, row) == HighlightTint::None ? 0 : game_.highlighted();
}

void BoardAccessibility::cellsChanged(const ChangedCells &cells) const
{
    // With no tool listening, no interface is queried and no event is built.
    if (!QAccessible::isActive())
        return;
    for (const CellPosition &cell : cells)
        tell(cell.col, cell.row, QAccessible::NameChanged);
}

void BoardAccessibility::cursorMoved() const
{
    if (!QAccessible::isActive())
        return;
    if (const std::optional<CellPosition> cell = focusedCell())
        tell(cell->col, cell->row, QAccessible::Focus);
}

void BoardAccessibility::tell(int col, int row, QAccessible::Event what) const
{
    // The table's children are the cells row by row.
    QAccessibleInterface *table
        = QAccessible::queryAccessibleInterface(const_cast<BoardAccessibility *>(this));
    // Example: col 2, row 1 on a board of 9 columns is child 11. Without a table interface nothing
    // is sent.
    if (QAccessibleInterface *cell = table ? table->child(row * BoardSize + col) : nullptr) {
        QAccessibleEvent event(cell, what);
        QAccessible::updateAccessibility(&event);
    }
}
