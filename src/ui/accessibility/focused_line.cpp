#include "accessibility/focused_line.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// Waits for the list's own focus news to be told, then tells the line.
class FocusWatch : public QObject
{
public:
    explicit FocusWatch(QAbstractItemView *list)
        : QObject(list)
        , list_(list)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == list_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, list_, [list = list_] { tellFocusedLine(list); });
        return false;
    }

private:
    QAbstractItemView *list_;
};

} // namespace

void tellFocusedLine(QAbstractItemView *list)
{
    QItemSelectionModel *lines = list->selectionModel();
    if (!list->hasFocus() || !lines || list->model()->rowCount() == 0)
        return;
    QModelIndex current = list->currentIndex();
    if (!current.isValid())
        current = list->model()->index(0, 0);
    const QSignalBlocker quiet(list);
    // The view tells the reader of a change of its current line only.
    lines->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    lines->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
}

void tellFocusedLineOnFocus(QAbstractItemView *list)
{
    list->installEventFilter(new FocusWatch(list));
}
