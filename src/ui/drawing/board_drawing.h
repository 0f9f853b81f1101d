#pragma once

#include "board.h"
#include "drawing/cell_look.h"

#include <QImage>
#include <QPainter>
#include <QRect>

// Draws the cell at (Col, Row), whose squares are Size pixels wide, into the
// board's picture as its look says: its digit, or its inner grid and
// candidates, and its edges; the keyboard cursor's cell on the cursor's
// tint, a highlighted digit's cells on theirs, a step shown as its look
// says. Gives the area drawn, in logical pixels.
QRect paintCell(QImage &picture, int Col, int Row, int Size, const CellLook &look);

// The whole board as it goes on paper: digits, the pencil marks that are on
// and edges, on white, with nothing yellow. Into an image at its pixel
// ratio, or through a painter whose transform maps the board's logical
// pixels onto its white device: there only the ink is drawn, each grid line
// once, in the family the window's font resolves to.
void paintPaperBoard(QImage &picture, const TBoard &board);
void paintPaperBoard(QPainter &painter, const TBoard &board);
