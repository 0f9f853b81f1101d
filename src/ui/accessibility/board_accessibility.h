#pragma once

#include "board_colours.h"
#include "changed_cells.h"
#include "outcome.h"

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>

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
    ~BoardAccessibility() override;

    QWidget *window() const;
    // The cursor's cell while it is shown and the window has the keys.
    std::optional<CellPosition> focusedCell() const;
    // In screen coordinates, as assistive tools take them.
    QRect boardRect() const;
    QRect cellRect(int col, int row) const;
    // The digit whose highlight tints the cell, else 0.
    int highlightOn(int col, int row) const;
    bool givenAt(int col, int row) const;
    const CellColours &coloursAt(int col, int row) const;

    // Each cell is renamed, and the news says what became of the board
    // (board_news.h).
    void cellsChanged(const ChangedCells &cells);
    // The command's name for a change of many cells; called after the change,
    // it words the news of it.
    void announce(BoardChange change);
    // The cursor's cell takes the focus, even when a move stopped at the edge.
    void cursorMoved() const;
    // A sentence of the window's own, told as the news.
    void say(const QString &sentence);

    // The status bar that holds the news, and the notification that is it.
    QAccessibleInterface *newsBar() const;
    QAccessibleInterface *newsNote() const;
    QString news() const { return news_; }

protected:
    // The window taking the keys back, from another window, tells the cursor's cell again.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tell(int col, int row, QAccessible::Event what) const;
    void tellNews(const QString &sentence);
    void sendNews();

    const Game &game_;
    ChangedCells lastChange_; // the cells of the last change, for the command's name of it
    QString news_; // the last sentence told
    std::optional<QString> pendingNews_; // told once the change's handler is done
    mutable QAccessible::Id newsBarId_ = 0;
    mutable QAccessible::Id newsNoteId_ = 0;
};
