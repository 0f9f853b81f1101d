#pragma once

#include "form_fixture.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <utility>
#include <vector>

using Cell = std::pair<int, int>; // (column, row), as Board is indexed

// What an assistive tool was told about one cell of the board.
struct CellEvent
{
    QAccessible::Event type;
    Cell cell;
    QString name; // the cell's name when the event was sent
};

inline std::vector<CellEvent> heard;
inline std::vector<QString> newsHeard; // the notifications shown, in order
inline std::vector<QString> focusHeard; // the names of all that was told to take the focus
inline const QObject *listenedForm = nullptr;

// A notification shown in a status bar of the window: what a screen reader speaks at once.
inline bool hearNews(QAccessibleEvent *event)
{
    QAccessibleInterface *note = event->accessibleInterface();
    if (!note || note->role() != QAccessible::Notification
        || event->type() != QAccessible::ObjectShow)
        return false;
    QAccessibleInterface *bar = note->parent();
    if (!bar || bar->role() != QAccessible::StatusBar || !bar->parent()
        || bar->parent()->object() != listenedForm)
        return false;
    newsHeard.push_back(note->text(QAccessible::Name));
    return true;
}

inline void hear(QAccessibleEvent *event)
{
    if (QAccessibleInterface *focused
        = event->type() == QAccessible::Focus ? event->accessibleInterface() : nullptr)
        focusHeard.push_back(focused->text(QAccessible::Name));
    if (hearNews(event))
        return;
    QAccessibleInterface *cell = event->accessibleInterface();
    if (!cell || cell->role() != QAccessible::ListItem || !cell->tableCellInterface())
        return;
    QAccessibleInterface *table = cell->parent();
    if (!table || !table->parent() || table->parent()->object() != listenedForm)
        return;
    const QAccessibleTableCellInterface *at = cell->tableCellInterface();
    heard.push_back(
        { event->type(), { at->columnIndex(), at->rowIndex() }, cell->text(QAccessible::Name) });
}

// Qt tells assistive tools, and an update handler, only while its platform's
// accessibility is on, as it is once a screen reader runs.
inline void setAccessibilityActive(bool active)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

// The square that stands for digit in cell (col, row): 1 2 3 / 4 5 6 / 7 8 9.
inline QPoint squareOf(int col, int row, int digit)
{
    return cellOrigin(col, row)
        + QPoint((digit - 1) % BoxSize * SubCellSize + 5, (digit - 1) / BoxSize * SubCellSize + 5);
}

// The window as a screen reader sees it, with the events it hears.
class AccessibilityTest : public FormTest
{
public:
    using FormTest::click;
    using FormTest::form;
    using FormTest::openDialog;
    using FormTest::press;

protected:
    AccessibilityTest()
    {
        click("Button1");
        form->activateWindow();
        form->setFocus();
    }
    ~AccessibilityTest() override
    {
        if (!listening_)
            return;
        QAccessible::installUpdateHandler(previousHandler_);
        setAccessibilityActive(false);
        listenedForm = nullptr;
    }

    void listen()
    {
        heard.clear();
        newsHeard.clear();
        focusHeard.clear();
        listenedForm = form.get();
        setAccessibilityActive(true);
        previousHandler_ = QAccessible::installUpdateHandler(hear);
        listening_ = true;
    }

public:
    QAccessibleInterface *window() const
    {
        return QAccessible::queryAccessibleInterface(form.get());
    }
    QAccessibleInterface *table() const
    {
        QAccessibleInterface *first = window()->child(0);
        return first && first->role() == QAccessible::Table ? first : nullptr;
    }
    QAccessibleInterface *cell(int col, int row) const
    {
        return table()->tableInterface()->cellAt(row, col);
    }
    QString nameOf(int col, int row) const { return cell(col, row)->text(QAccessible::Name); }
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    // The news of a change is told once its handler is done, when Qt next runs its events.
    static std::vector<QString> newsTold()
    {
        QCoreApplication::processEvents();
        return std::exchange(newsHeard, {});
    }
    // Lets what is pending be told, then forgets all that was heard.
    static void forget()
    {
        newsTold();
        heard.clear();
    }
    static std::vector<CellEvent> heardOf(QAccessible::Event type)
    {
        std::vector<CellEvent> of;
        for (const CellEvent &event : heard)
            if (event.type == type)
                of.push_back(event);
        return of;
    }

private:
    bool listening_ = false;
    QAccessible::UpdateHandler previousHandler_ = nullptr;
};
