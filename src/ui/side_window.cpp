#include "side_window.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

constexpr int Gap = 8; // between the windows, so that their edges stay apart

// The part of the screen right of, left of, below or above the rectangle.
std::array<QRect, 4> stripsAround(QRect around, QRect screen)
{
    return { QRect(QPoint(around.right() + 1 + Gap, screen.top()), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(around.left() - 1 - Gap, screen.bottom())),
        QRect(QPoint(screen.left(), around.bottom() + 1 + Gap), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(screen.right(), around.top() - 1 - Gap)) };
}

// The window in the strip, as near the main window's top left as the strip lets it be.
QRect within(QRect strip, QSize size, QRect mainWindow)
{
    size = size.boundedTo(strip.size());
    const bool leftOfMain = strip.right() < mainWindow.left();
    const int x = leftOfMain ? strip.right() + 1 - size.width() : strip.left();
    const int y = std::clamp(mainWindow.top(), strip.top(), strip.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

} // namespace

QRect besideMainWindow(QSize wanted, QRect mainWindow, QRect board, QRect screen)
{
    const auto beside = stripsAround(mainWindow, screen);
    const auto besideBoard = stripsAround(board, screen);
    const QRect strips[]
        = { beside[0], beside[1], besideBoard[0], besideBoard[1], besideBoard[2], besideBoard[3] };
    for (const QRect &strip : strips) {
        if (strip.width() >= wanted.width() && strip.height() >= wanted.height())
            return within(strip, wanted, mainWindow);
    }
    const auto area = [](const QRect &strip) {
        return strip.isValid() ? qint64(strip.width()) * strip.height() : 0;
    };
    return within(*std::max_element(std::begin(strips), std::end(strips),
                      [&](const QRect &a, const QRect &b) { return area(a) < area(b); }),
        wanted, mainWindow);
}

void placeBesideMainWindow(QWidget *window, QSize wanted, const QWidget *main, QRect boardInMain)
{
    const QRect inner = window->geometry(), outer = window->frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QRect board(main->mapToGlobal(boardInMain.topLeft()), boardInMain.size());
    const QRect place = besideMainWindow(
        wanted.grownBy(frame), main->frameGeometry(), board, main->screen()->availableGeometry());
    window->setGeometry(place.marginsRemoved(frame));
}

void returnToMainWindow(QWidget *window)
{
    // By the time it is hidden Qt may have taken the keys from it already, and given them none.
    const QWidget *active = QApplication::activeWindow();
    QWidget *main = window->parentWidget();
    if (main && main->isVisible() && (active == nullptr || active == window))
        main->activateWindow();
}
