#pragma once

#include "board.h"
#include "board_history.h"

#include <QAccessible>
#include <QObject>
#include <QRect>

#include <optional>

class TForm1;

// The board as screen readers find it: the window draws the board itself and
// has no widget for it, so this object stands for it in Qt's accessibility
// tree, as a table of 81 cells (board_table_accessible.h), and tells screen
// readers what changed on it. While no assistive tool listens it sends nothing.
class BoardAccessibility : public QObject
{
    Q_OBJECT

public:
    explicit BoardAccessibility(TForm1 *form);

    TForm1 *form() const;
    // The cursor's cell while it is shown and the window has the keys.
    std::optional<CellPosition> focusedCell() const;
    // In screen coordinates, as assistive tools take them.
    QRect boardRect() const;
    QRect cellRect(int col, int row) const;

    // Each cell that differs is told by name, the cells' order row by row.
    void boardChanged(const TBoard &before, const TBoard &after) const;
    void cellsChanged(const ChangedCells &cells) const;
    // The cursor's cell takes the focus, even when a move stopped at the edge.
    void cursorMoved() const;

private:
    void tell(int col, int row, QAccessible::Event what) const;
};
