#pragma once

#include "board.h"
#include "board_history.h"
#include "board_news.h"

#include <QAccessible>
#include <QObject>
#include <QRect>
#include <QString>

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
    ~BoardAccessibility() override;

    TForm1 *form() const;
    // The cursor's cell while it is shown and the window has the keys.
    std::optional<CellPosition> focusedCell() const;
    // In screen coordinates, as assistive tools take them.
    QRect boardRect() const;
    QRect cellRect(int col, int row) const;

    // Each cell that differs is renamed, the cells' order row by row, and the
    // news says what became of the board (board_news.h).
    void boardChanged(const TBoard &before, const TBoard &after);
    void cellsChanged(const ChangedCells &cells);
    // The window says what it did when it changed many cells; called after
    // the change, it words the news of it.
    void announce(BoardChange change);
    // The cursor's cell takes the focus, even when a move stopped at the edge.
    void cursorMoved();

    // The status bar that holds the news, and the notification that is it.
    QAccessibleInterface *newsBar() const;
    QAccessibleInterface *newsNote() const;
    QString news() const { return news_; }

private:
    void tell(int col, int row, QAccessible::Event what) const;
    void tellNews(const QString &sentence);
    void sendNews();

    ChangedCells lastChange_; // the cells of the last change, for the window's name of it
    QString news_; // the last sentence told
    std::optional<QString> pendingNews_; // told once the change's handler is done
    mutable QAccessible::Id newsBarId_ = 0;
    mutable QAccessible::Id newsNoteId_ = 0;
};
