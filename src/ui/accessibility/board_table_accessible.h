#pragma once

#include "board.h"

#include <QAccessibleObject>

#include <array>

class BoardAccessibility;

// The board for assistive tools: a table of 9 rows by 9 columns, its
// children the cells row by row, as a reader walks it. Cells are made when
// first asked for and live as long as the table.
class BoardTableAccessible : public QAccessibleObject, public QAccessibleTableInterface
{
public:
    explicit BoardTableAccessible(BoardAccessibility *board);
    ~BoardTableAccessible() override;

    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override { return BoardSize * BoardSize; }
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override { return BoardSize; }
    int rowCount() const override { return BoardSize; }
    // The board has the keyboard cursor but no selection.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Cells read the board when asked: there is nothing to update.
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

    BoardAccessibility *board() const;

private:
    mutable std::array<QAccessible::Id, BoardSize * BoardSize> cellIds_ {}; // 0 until made
};
