#include "accessibility/board_accessibility.h"

#include "accessibility/board_news.h"
#include "drawing/board_geometry.h"
#include "game.h"

#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Where screen readers hear what a change did to the board: a status bar
// after the controls, holding one notification whose text is the latest news.
// A notification that is shown is spoken at once, wherever the focus is; in a
// status bar it is spoken without its role's name.
class NewsAccessible : public QAccessibleInterface
{
public:
    // role: StatusBar, or the Notification in it.
    NewsAccessible(const BoardAccessibility *board, QAccessible::Role role)
        : board_(board)
        , role_(role)
    { }

    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return isBar() ? QAccessible::queryAccessibleInterface(board_->window())
                       : board_->newsBar();
    }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && isBar() ? board_->newsNote() : nullptr;
    }
    int childCount() const override { return isBar() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child == board_->newsNote() && isBar() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && !isBar() ? board_->news() : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return board_->boardRect(); } // it tells of the board
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !board_->window()->isVisible();
        return state;
    }

private:
    bool isBar() const { return role_ == QAccessible::StatusBar; }

    const BoardAccessibility *board_;
    QAccessible::Role role_;
};

} // namespace

BoardAccessibility::BoardAccessibility(QWidget *window, const Game &game)
    : QObject(window)
    , game_(game)
{
    setObjectName(QStringLiteral("BoardAccessibility"));
    window->installEventFilter(this);
}

BoardAccessibility::~BoardAccessibility()
{
    for (const QAccessible::Id id : { newsNoteId_, newsBarId_ })
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

QWidget *BoardAccessibility::window() const
{
    return static_cast<QWidget *>(parent());
}

std::optional<CellPosition> BoardAccessibility::focusedCell() const
{
    if (!game_.cursorShown() || !window()->hasFocus())
        return std::nullopt;
    return game_.cursor();
}

QRect BoardAccessibility::boardRect() const
{
    return QRect(window()->mapToGlobal(QPoint(0, 0)), QSize(BoardPixels, BoardPixels));
}

QRect BoardAccessibility::cellRect(int col, int row) const
{
    return QRect(window()->mapToGlobal(QPoint(col * CellPixels, row * CellPixels)),
        QSize(CellPixels, CellPixels));
}

int BoardAccessibility::highlightOn(int col, int row) const
{
    return game_.tintAt(col, row) == HighlightTint::None ? 0 : game_.highlighted();
}

bool BoardAccessibility::givenAt(int col, int row) const
{
    return game_.givenAt(col, row);
}

const CellColours &BoardAccessibility::coloursAt(int col, int row) const
{
    return game_.coloursAt(col, row);
}

void BoardAccessibility::say(const QString &sentence)
{
    if (QAccessible::isActive())
        tellNews(sentence);
}

void BoardAccessibility::cellsChanged(const ChangedCells &cells)
{
    if (!QAccessible::isActive())
        return;
    for (const CellPosition &cell : cells)
        tell(cell.col, cell.row, QAccessible::NameChanged);
    lastChange_ = cells;
    if (!cells.empty())
        tellNews(cellsChangedNews(cells, Board, game_.colours()));
}

void BoardAccessibility::announce(BoardChange change)
{
    if (!QAccessible::isActive())
        return;
    tellNews(boardChangeNews(change, lastChange_, Board, game_.colours()));
}

void BoardAccessibility::cursorMoved() const
{
    if (!QAccessible::isActive())
        return;
    if (const std::optional<CellPosition> cell = focusedCell())
        tell(cell->col, cell->row, QAccessible::Focus);
}

// Qt tells of the window's focus after this, and a screen reader reads the last
// it is told: the cell goes once that is done.
bool BoardAccessibility::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::FocusIn
        && static_cast<QFocusEvent *>(event)->reason() == Qt::ActiveWindowFocusReason)
        QTimer::singleShot(0, this, [this] { cursorMoved(); });
    return QObject::eventFilter(watched, event);
}

void BoardAccessibility::tell(int col, int row, QAccessible::Event what) const
{
    // The table's children are the cells row by row.
    QAccessibleInterface *table
        = QAccessible::queryAccessibleInterface(const_cast<BoardAccessibility *>(this));
    if (QAccessibleInterface *cell = table ? table->child(row * BoardSize + col) : nullptr) {
        QAccessibleEvent event(cell, what);
        QAccessible::updateAccessibility(&event);
    }
}

// The news waits for the handler of the key or press to finish, so that one
// change is told once: the command's name for it replaces the count of cells.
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
            new NewsAccessible(this, QAccessible::StatusBar));
    return QAccessible::accessibleInterface(newsBarId_);
}

QAccessibleInterface *BoardAccessibility::newsNote() const
{
    if (newsNoteId_ == 0)
        newsNoteId_ = QAccessible::registerAccessibleInterface(
            new NewsAccessible(this, QAccessible::Notification));
    return QAccessible::accessibleInterface(newsNoteId_);
}
