#pragma once

#include "board.h"

#include <QImage>
#include <QString>

class QPrinter;
class QWidget;

// The board as it goes on paper and into pictures: its digits, the pencil
// marks that are on and its edges, on white, as the window draws them; the
// yellow marks, the yellow grid and every tint left out, so that a puzzle
// prints as a puzzle. Failures throw std::runtime_error with the system's
// reason, and leave any file as it was.

// The picture at a screen's pixel ratio, as the window's picture is made.
QImage paperPicture(const TBoard &board, qreal pixelRatio);

// On the printer's first page, at least 15 mm from every edge of the paper,
// the grid as wide as the page, centred, and under it the puzzle's line as
// Copy gives it and, when there is one, the caption (the level it was dealt for).
void printBoard(QPrinter &printer, const TBoard &board, const QString &caption = {});
// Through the system's print dialog, unless the user cancels it.
void printBoardWithDialog(QWidget *parent, const TBoard &board, const QString &caption = {});

// An SVG picture, its digits as text in the font the window's resolves to,
// titled by the program, when the name ends in ".svg"; else a PNG.
void saveBoardPicture(const QString &fileName, const TBoard &board, qreal pixelRatio);
