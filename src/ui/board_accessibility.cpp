#include "board_accessibility.h"

#include "board_geometry.h"
#include "board_table_accessible.h"
#include "form_accessible.h"
#include "tform1.h"

#include <QAccessible>

#include <cstring>

BoardAccessibility::BoardAccessibility(TForm1 *form)
    : QObject(form)
{
    setObjectName(QStringLiteral("BoardAccessibility"));
    installFormAccessibleFactory();
}

TForm1 *BoardAccessibility::form() const
{
    return static_cast<TForm1 *>(parent());
}

std::optional<CellPosition> BoardAccessibility::focusedCell() const
{
    if (!form()->cursorShown() || !form()->hasFocus())
        return std::nullopt;
    return CellPosition { form()->cursorCell().x(), form()->cursorCell().y() };
}

QRect BoardAccessibility::boardRect() const
{
    return QRect(form()->mapToGlobal(QPoint(0, 0)), QSize(BoardPixels, BoardPixels));
}

QRect BoardAccessibility::cellRect(int col, int row) const
{
    return QRect(form()->mapToGlobal(QPoint(col * CellPixels, row * CellPixels)),
        QSize(CellPixels, CellPixels));
}

void BoardAccessibility::boardChanged(const TBoard &before, const TBoard &after) const
{
    if (!QAccessible::isActive())
        return;
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            if (std::memcmp(&before[col][row], &after[col][row], sizeof(TCell)) != 0)
                tell(col, row, QAccessible::NameChanged);
}

void BoardAccessibility::cellsChanged(const ChangedCells &cells) const
{
    if (!QAccessible::isActive())
        return;
    for (const CellPosition &cell : cells)
        tell(cell.col, cell.row, QAccessible::NameChanged);
}

void BoardAccessibility::cursorMoved() const
{
    if (!QAccessible::isActive())
        return;
    const std::optional<CellPosition> cell = focusedCell();
    if (!cell)
        return;
    tell(cell->col, cell->row, QAccessible::Focus);
}

void BoardAccessibility::tell(int col, int row, QAccessible::Event what) const
{
    if (QAccessibleInterface *cell = boardCell(this, col, row)) {
        QAccessibleEvent event(cell, what);
        QAccessible::updateAccessibility(&event);
    }
}
