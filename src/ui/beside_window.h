#pragma once

#include <QRect>
#include <QSize>

// Where a window of its own goes beside the main window's frame, so that it
// never covers the board: to the right, else to the left, below or above,
// the first side where it fits on the screen's free area; where it fits on
// none, the side that shows the most of it.
QRect besideWindow(const QRect &mainFrame, QSize size, const QRect &screen);
