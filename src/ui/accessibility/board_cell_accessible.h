#pragma once

#include <QAccessibleInterface>

class BoardAccessibility;

// One cell of the board's table. It has no object of its own: it reads the
// board each time it is asked, so a change needs no update here, only the
// event that tells of it. It has a name and no description: a screen reader
// says both at each move.
class BoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    BoardCellAccessible(QAccessibleInterface *table, BoardAccessibility *board, int col, int row);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    // An item, not a Cell: Orca reads the whole row of a table whenever the
    // focus moves to a table cell in another row, nine names for each move up
    // or down; of an item it reads the item alone.
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    QAccessibleInterface *table_; // which deletes this cell before it goes
    BoardAccessibility *board_;
    int col_;
    int row_;
};
