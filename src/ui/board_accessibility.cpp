#include "board_accessibility.h"

#include "board_geometry.h"
#include "board_news_accessible.h"
#include "board_table_accessible.h"
#include "form_accessible.h"
#include "tform1.h"

#include <QAccessible>
#include <QTimer>

#include <cstring>
#include <utility>

BoardAccessibility::BoardAccessibility(TForm1 *form)
    : QObject(form)
{
    setObjectName(QStringLiteral("BoardAccessibility"));
    installFormAccessibleFactory();
}

BoardAccessibility::~BoardAccessibility()
{
    for (const QAccessible::Id id : { newsNoteId_, newsBarId_ })
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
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

void BoardAccessibility::boardChanged(const TBoard &before, const TBoard &after)
{
    if (!QAccessible::isActive())
        return;
    ChangedCells cells;
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col)
            if (std::memcmp(&before[col][row], &after[col][row], sizeof(TCell)) != 0)
                cells.push_back({ col, row });
    cellsChanged(cells);
}

void BoardAccessibility::cellsChanged(const ChangedCells &cells)
{
    if (!QAccessible::isActive())
        return;
    for (const CellPosition &cell : cells)
        tell(cell.col, cell.row, QAccessible::NameChanged);
    lastChange_ = cells;
    if (!cells.empty())
        tellNews(cellsChangedNews(cells, Board));
}

void BoardAccessibility::announce(BoardChange change)
{
    if (!QAccessible::isActive())
        return;
    tellNews(boardChangeNews(change, lastChange_, Board));
}

void BoardAccessibility::cursorMoved()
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

// The news waits for the handler of the key or press to finish, so that one
// change is told once: the window's name for it replaces the count of cells.
void BoardAccessibility::tellNews(const QString &sentence)
{
    if (!pendingNews_)
        QTimer::singleShot(0, this, &BoardAccessibility::sendNews);
    pendingNews_ = sentence;
}

void BoardAccessibility::sendNews()
{
    news_ = *std::exchange(pendingNews_, std::nullopt);
    if (QAccessibleInterface *note = newsNote()) {
        // Renamed first, so that a reader that keeps names asks for the new one.
        QAccessibleEvent renamed(note, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleEvent shown(note, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

QAccessibleInterface *BoardAccessibility::newsBar() const
{
    if (newsBarId_ == 0)
        newsBarId_ = QAccessible::registerAccessibleInterface(
            new BoardNewsAccessible(this, QAccessible::StatusBar));
    return QAccessible::accessibleInterface(newsBarId_);
}

QAccessibleInterface *BoardAccessibility::newsNote() const
{
    if (newsNoteId_ == 0)
        newsNoteId_ = QAccessible::registerAccessibleInterface(
            new BoardNewsAccessible(this, QAccessible::Notification));
    return QAccessible::accessibleInterface(newsNoteId_);
}
