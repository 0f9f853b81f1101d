#pragma once

#include "changed_cells.h"

#include <QAccessible>
#include <QObject>
#include <QRect>

#include <optional>

class Game;
class QWidget;

// The board as screen readers find it: the window draws the board itself and
// has no widget for it, so this object stands for it in Qt's accessibility
// tree, as a table of 81 cells (board_table_accessible.h), and tells screen
// readers what changed on it. While no assistive tool listens it sends nothing.
class BoardAccessibility : public QObject
{
    Q_OBJECT

public:
    BoardAccessibility(QWidget *window, const Game &game);

    QWidget *window() const;
    // The cursor's cell while it is shown and the window has the keys.
    std::optional<CellPosition> focusedCell() const;
    // In screen coordinates, as assistive tools take them.
    QRect boardRect() const;
    QRect cellRect(int col, int row) const;
    // The digit whose highlight tints the cell, else 0.
    int highlightOn(int col, int row) const;

    // Each cell is told by name.
    void cellsChanged(const ChangedCells &cells) const;
    // The cursor's cell takes the focus, even when a move stopped at the edge.
    void cursorMoved() const;

private:
    void tell(int col, int row, QAccessible::Event what) const;

    const Game &game_;
};
