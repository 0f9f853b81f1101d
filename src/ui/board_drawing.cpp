#include "board_drawing.h"

#include "board_geometry.h"
#include "canvas.h"
#include "window_style.h"

namespace {

const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);

constexpr int LargeDigitPoints = 30;
constexpr int CandidatePoints = 10;

// A cell edge on the given column or row boundary: thick where it bounds a
// box, thin elsewhere. Both cells that share an edge choose the same width.
void drawEdge(TCanvas &canvas, int boundary, QPoint from, QPoint to)
{
    canvas.pen.width = boundary % BoxSize == 0 ? ThickEdgeWidth : ThinEdgeWidth;
    canvas.moveTo(from.x(), from.y());
    canvas.lineTo(to.x(), to.y());
}

} // namespace

QRect paintCell(QImage &picture, int Col, int Row, int Size, const TCell &cell, bool cursorHere)
{
    // The keyboard cursor's cell is drawn on a tint of the highlight colour:
    // it changes no edge and no text, and covers nothing.
    TCanvas canvas(picture, cursorHere ? cursorFaceColor() : boardFaceColor(), windowFont());
    const int s = Size;
    const int x0 = BoxSize * s * Col;
    const int y0 = BoxSize * s * Row;
    const int x3 = x0 + BoxSize * s;
    const int y3 = y0 + BoxSize * s;

    canvas.fillRect(QRect(x0, y0, x3 - x0, y3 - y0)); // right and bottom edges excluded

    if (cell.Value != 0) {
        // Whatever the cell holds is shown, even a number from a file wider than the cell.
        canvas.font.size = LargeDigitPoints;
        canvas.font.color = Black;
        canvas.textOut(x0 + s, y0 + s / 2, QString::number(cell.Value));
    } else {
        canvas.pen.color = Yellow;
        canvas.pen.width = 1;
        for (int line = 1; line < BoxSize; ++line) {
            canvas.moveTo(x0, y0 + line * s);
            canvas.lineTo(x3, y0 + line * s);
        }
        for (int line = 1; line < BoxSize; ++line) {
            canvas.moveTo(x0 + line * s, y0);
            canvas.lineTo(x0 + line * s, y3);
        }
        canvas.font.size = CandidatePoints;
        for (int k = 1; k <= DigitCount; ++k) {
            canvas.font.color = cell.Candidates[k] != 0 ? Black : Yellow;
            canvas.textOut(x0 + s * ((k - 1) % BoxSize) + s / 2,
                y0 + s * ((k - 1) / BoxSize) + s / 4, QString::number(k));
        }
    }

    // The edges come last, so that neither the inner grid, which starts on
    // them, nor a text box taller than its square covers them: every cell
    // that shares an edge redraws it whole, and the picture is the same
    // whichever cell was drawn last.
    canvas.pen.color = Black;
    drawEdge(canvas, Row, { x0, y0 }, { x3, y0 }); // top
    drawEdge(canvas, Row + 1, { x0, y3 }, { x3, y3 }); // bottom
    drawEdge(canvas, Col, { x0, y0 }, { x0, y3 }); // left
    drawEdge(canvas, Col + 1, { x3, y0 }, { x3, y3 }); // right

    return canvas.changedRect();
}
