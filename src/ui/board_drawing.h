#pragma once

#include "board.h"

#include <QImage>
#include <QRect>

// Draws the cell at (Col, Row), whose squares are Size pixels wide, into the
// board's picture as the cell stands: its digit, or its inner grid and
// candidates, and its edges. The keyboard cursor's cell is drawn on the
// cursor's tint. Gives the area drawn, in logical pixels.
QRect paintCell(QImage &picture, int Col, int Row, int Size, const TCell &cell, bool cursorHere);
