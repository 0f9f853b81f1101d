#include "tform1.h"

#include "board.h"
#include "board_geometry.h"

namespace {

const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);

constexpr int LargeDigitPoints = 30;
constexpr int CandidatePoints = 10;

// A cell edge on the given column or row boundary: thick where it bounds a
// box, thin elsewhere. Both cells that share an edge choose the same width.
void drawEdge(TCanvas &canvas, int boundary, QPoint from, QPoint to)
{
    canvas.Pen.Width = boundary % BoxSize == 0 ? 3 : 1;
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
}

} // namespace

void TForm1::DrawCell(int Col, int Row, int Size)
{
    const TCanvas::Painting painting(Canvas);
    const int s = Size;
    const int x0 = BoxSize * s * Col;
    const int y0 = BoxSize * s * Row;
    const int x3 = x0 + BoxSize * s;
    const int y3 = y0 + BoxSize * s;

    Canvas.FillRect(QRect(x0, y0, x3 - x0, y3 - y0)); // right and bottom edges excluded

    const TCell &cell = Board[Col][Row];
    if (cell.Value != 0) {
        // Whatever the cell holds is shown, even a number from a file wider than the cell.
        Canvas.Font.Size = LargeDigitPoints;
        Canvas.Font.Color = Black;
        Canvas.TextOut(x0 + s, y0 + s / 2, QString::number(cell.Value));
    } else {
        Canvas.Pen.Color = Yellow;
        Canvas.Pen.Width = 1;
        for (int line = 1; line < BoxSize; ++line) {
            Canvas.MoveTo(x0, y0 + line * s);
            Canvas.LineTo(x3, y0 + line * s);
        }
        for (int line = 1; line < BoxSize; ++line) {
            Canvas.MoveTo(x0 + line * s, y0);
            Canvas.LineTo(x0 + line * s, y3);
        }
        Canvas.Font.Size = CandidatePoints;
        for (int k = 1; k <= DigitCount; ++k) {
            Canvas.Font.Color = cell.Candidates[k] != 0 ? Black : Yellow;
            Canvas.TextOut(x0 + s * ((k - 1) % BoxSize) + s / 2,
                y0 + s * ((k - 1) / BoxSize) + s / 4, QString::number(k));
        }
    }

    // The edges come last, so that neither the inner grid, which starts on
    // them, nor a text box taller than its square covers them: every cell
    // that shares an edge redraws it whole, and the picture is the same
    // whichever cell was drawn last.
    Canvas.Pen.Color = Black;
    drawEdge(Canvas, Row, { x0, y0 }, { x3, y0 }); // top
    drawEdge(Canvas, Row + 1, { x0, y3 }, { x3, y3 }); // bottom
    drawEdge(Canvas, Col, { x0, y0 }, { x0, y3 }); // left
    drawEdge(Canvas, Col + 1, { x3, y0 }, { x3, y3 }); // right
    update(Canvas.TakeChangedRect());
}

void TForm1::DrawBoard()
{
    const TCanvas::Painting painting(Canvas); // one painter for all 81 cells
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            DrawCell(col, row, SubCellSize);
}
