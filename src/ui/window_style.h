#pragma once

#include <QColor>
#include <QFont>

// The window's face: "MS Sans Serif" where it is installed, else the
// system's sans-serif face; regular, 8 points (11 pixels).
QFont windowFont();

// The system's button-face colour, the window's background.
QColor buttonFaceColor();

// The keyboard cursor's outline: the system's highlight colour.
QColor cursorColor();
