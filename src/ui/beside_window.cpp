#include "beside_window.h"

#include <algorithm>
#include <array>

namespace {

constexpr int Gap = 8; // between the two frames, so that they read as two windows

long long shownArea(const QRect &frame, const QRect &screen)
{
    const QRect shown = frame.intersected(screen);
    return shown.isEmpty() ? 0 : (long long)shown.width() * shown.height();
}

} // namespace

QRect besideWindow(const QRect &mainFrame, QSize size, const QRect &screen)
{
    // Along the side, as near the main frame's corner as the screen allows.
    const int top
        = std::max(screen.top(), std::min(mainFrame.top(), screen.bottom() + 1 - size.height()));
    const int left
        = std::max(screen.left(), std::min(mainFrame.left(), screen.right() + 1 - size.width()));
    const std::array<QRect, 4> sides = {
        QRect(QPoint(mainFrame.right() + 1 + Gap, top), size),
        QRect(QPoint(mainFrame.left() - Gap - size.width(), top), size),
        QRect(QPoint(left, mainFrame.bottom() + 1 + Gap), size),
        QRect(QPoint(left, mainFrame.top() - Gap - size.height()), size),
    };
    const QRect *best = &sides[0];
    for (const QRect &side : sides) {
        if (screen.contains(side))
            return side;
        if (shownArea(side, screen) > shownArea(*best, screen))
            best = &side;
    }
    return *best;
}
