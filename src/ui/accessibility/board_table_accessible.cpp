/*
 * Presents the board to assistive tools as a table of BoardSize rows by BoardSize columns, backed
 * by the BoardAccessibility object. Cells are registered with Qt only when first asked for. Their
 * ids sit in a row-major array, so child indices, cellAt and indexOfChild all agree, and the
 * destructor unregisters every cell that was made. Hit tests, focus and visibility are read from
 * the board object at call time.
 */
#include "accessibility/board_table_accessible.h"

#include "accessibility/board_accessibility.h"
#include "accessibility/board_cell_accessible.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

bool onBoard(int index)
{
    return index >= 0 && index < BoardSize;
}

} // namespace

BoardTableAccessible::BoardTableAccessible(BoardAccessibility *board)
    : QAccessibleObject(board)
{ }

BoardTableAccessible::~BoardTableAccessible()
{
    for (const QAccessible::Id id : cellIds_)
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

BoardAccessibility *BoardTableAccessible::board() const
{
    return static_cast<BoardAccessibility *>(object());
}

QAccessibleInterface *BoardTableAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(board()->window());
}

QAccessibleInterface *BoardTableAccessible::cellAt(int row, int column) const
{
    if (!onBoard(row) || !onBoard(column))
        return nullptr;
    // Row-major: row 2, column 7 is slot 2 * 9 + 7 = 25. The cast lets this const lookup hand the
    // new cell its table.
    QAccessible::Id &id = cellIds_[std::size_t(row * BoardSize + column)];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new BoardCellAccessible(
            const_cast<BoardTableAccessible *>(this), board(), column, row));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface *BoardTableAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Index 25 goes back to row 25 / 9 = 2, column 25 % 9 = 7.
    return cellAt(index / BoardSize, index % BoardSize);
}

int BoardTableAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Only a child whose parent is this table is taken as a cell; anything else gives -1.
    if (!child || child->parent() != this)
        return -1;
    auto *cell = static_cast<const BoardCellAccessible *>(child);
    return cell->rowIndex() * BoardSize + cell->columnIndex();
}

QAccessibleInterface *BoardTableAccessible::childAt(int x, int y) const
{
    const QRect board = rect();
    if (!board.contains(x, y))
        return nullptr;
    // A cell's side is the board's side divided by BoardSize. A point 130 pixels right of a board
    // 450 wide falls in column 130 / 50 = 2. If the side does not divide evenly, a point near the
    // far edge can reach index 9, and onBoard in cellAt turns it away.
    return cellAt((y - board.top()) / (board.height() / BoardSize),
        (x - board.left()) / (board.width() / BoardSize));
}

QAccessibleInterface *BoardTableAccessible::focusChild() const
{
    const std::optional<CellPosition> cell = board()->focusedCell();
    // focusedCell gives the column first, while cellAt takes the row first.
    return cell ? cellAt(cell->row, cell->col) : nullptr;
}

QString BoardTableAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return QCoreApplication::translate("BoardAccessibility", "Board");
    case QAccessible::Description:
        return QCoreApplication::translate("BoardAccessibility",
            "The Sudoku board, 9 rows of 9 cells. The arrow keys move the cursor; 1 to 9 place a "
            "digit, Shift with 1 to 9 flips a pencil mark.");
    default:
        return QString();
    }
}

QRect BoardTableAccessible::rect() const
{
    return board()->boardRect();
}

QAccessible::State BoardTableAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !board()->window()->isVisible();
    return state;
}

void *BoardTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return nullptr;
}

QString BoardTableAccessible::columnDescription(int column) const
{
    // Columns and rows are numbered from 1 for the reader.
    return QCoreApplication::translate("BoardAccessibility", "column %1").arg(column + 1);
}

QString BoardTableAccessible::rowDescription(int row) const
{
    return QCoreApplication::translate("BoardAccessibility", "row %1").arg(row + 1);
}
