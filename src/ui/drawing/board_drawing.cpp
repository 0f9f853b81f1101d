#include "drawing/board_drawing.h"

#include "drawing/board_geometry.h"
#include "drawing/canvas.h"
#include "paint_colours.h"
#include "window_style.h"

#include <QFontInfo>

namespace {

const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor Paper(255, 255, 255);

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

// The square of pencil mark k in cell.
QRect squareOf(QRect cell, int k)
{
    const int s = cell.width() / BoxSize;
    return QRect(cell.left() + s * ((k - 1) % BoxSize), cell.top() + s * ((k - 1) / BoxSize), s, s);
}

// The cell's face. The keyboard cursor's cell and a highlighted digit's are
// drawn on tints of the highlight colour: they change no edge and no text,
// and cover nothing. They tint the colour the cell is painted in, if any. A
// step's pattern is tinted over all of them while its box is open.
QColor faceOf(const CellLook &look)
{
    if (look.onPaper)
        return Paper;
    if (look.step.pattern)
        return patternFaceColor();
    return look.colours.cell != 0
        ? cellFaceColor(look.tint, look.cursorHere, paintColor(look.colours.cell))
        : cellFaceColor(look.tint, look.cursorHere);
}

// Whether pencil mark k's square has a face of its own.
bool ownSquare(const CellLook &look, int k)
{
    return look.step.nodes[k] != NodeTint::None || look.colours.candidate(k) != 0;
}

// A step's node tint covers the square; else the colour the mark is painted
// in shows under the cell's tints, as the cell's own would.
QColor squareFaceOf(const CellLook &look, int k, const QColor &face)
{
    if (look.step.nodes[k] != NodeTint::None)
        return nodeFaceColor(look.step.nodes[k]);
    const int colour = look.colours.candidate(k);
    return colour != 0 ? cellFaceColor(look.tint, look.cursorHere, paintColor(colour)) : face;
}

// An empty cell's inner grid and its pencil marks, black where they are on
// and yellow where they are off; on paper only the marks that are on. A
// step shown tints its nodes' squares and draws the marks it strikes in
// red; a mark painted in a colour has its square in it.
void drawMarks(TCanvas &canvas, QRect cell, const CellLook &look, const QColor &face)
{
    const StepLook &step = look.step;
    const int s = cell.width() / BoxSize;
    for (int k = 1; k <= DigitCount; ++k)
        if (ownSquare(look, k)) {
            canvas.setBackground(squareFaceOf(look, k, face));
            canvas.fillRect(squareOf(cell, k));
        }
    if (!look.onPaper) {
        canvas.pen.color = Yellow;
        canvas.pen.width = 1;
        for (int line = 1; line < BoxSize; ++line) {
            canvas.moveTo(cell.left(), cell.top() + line * s);
            canvas.lineTo(cell.left() + cell.width(), cell.top() + line * s);
        }
        for (int line = 1; line < BoxSize; ++line) {
            canvas.moveTo(cell.left() + line * s, cell.top());
            canvas.lineTo(cell.left() + line * s, cell.top() + cell.height());
        }
    }
    canvas.font.size = CandidatePoints;
    for (int k = 1; k <= DigitCount; ++k) {
        const bool on = look.cell.Candidates[k] != 0;
        if (!on && look.onPaper)
            continue;
        const QColor squareFace = squareFaceOf(look, k, face);
        canvas.setBackground(squareFace);
        canvas.font.color = step.struck[k] ? struckInkColor(squareFace) : on ? Black : Yellow;
        const QRect square = squareOf(cell, k);
        canvas.textOut(square.left() + s / 2, square.top() + s / 4, QString::number(k));
    }
    canvas.setBackground(face);
}

// A placed digit's ink: green for a step's, blue for a given on the screen,
// black for the user's own and for everything on paper.
QColor digitInk(const CellLook &look, const QColor &face)
{
    if (look.step.placed != 0)
        return placedInkColor(face);
    return look.given && !look.onPaper ? givenInkColor(face) : Black;
}

// The cell as its look says, on its face; its edges unless the board's lines come apart.
void drawCell(TCanvas &canvas, int Col, int Row, int Size, const CellLook &look, bool edges = true)
{
    const QColor face = faceOf(look);
    canvas.setBackground(face);
    const TCell &cell = look.cell;
    const StepLook &step = look.step;
    const int s = Size;
    const int x0 = BoxSize * s * Col;
    const int y0 = BoxSize * s * Row;
    const int x3 = x0 + BoxSize * s;
    const int y3 = y0 + BoxSize * s;

    canvas.fillRect(QRect(x0, y0, x3 - x0, y3 - y0)); // right and bottom edges excluded

    if (cell.Value != 0 || step.placed != 0) {
        // Whatever the cell holds is shown, even a number from a file wider than the cell.
        canvas.font.size = LargeDigitPoints;
        canvas.font.color = digitInk(look, face);
        canvas.textOut(
            x0 + s, y0 + s / 2, QString::number(step.placed != 0 ? step.placed : cell.Value));
    } else {
        drawMarks(canvas, QRect(x0, y0, x3 - x0, y3 - y0), look, face);
    }

    // The edges come last, so that neither the inner grid, which starts on
    // them, nor a text box taller than its square covers them: every cell
    // that shares an edge redraws it whole, and the picture is the same
    // whichever cell was drawn last.
    if (!edges)
        return;
    canvas.pen.color = Black;
    drawEdge(canvas, Row, { x0, y0 }, { x3, y0 }); // top
    drawEdge(canvas, Row + 1, { x0, y3 }, { x3, y3 }); // bottom
    drawEdge(canvas, Col, { x0, y0 }, { x0, y3 }); // left
    drawEdge(canvas, Col + 1, { x3, y0 }, { x3, y3 }); // right
}

void drawPaperCells(TCanvas &canvas, const TBoard &board, bool edges)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            drawCell(canvas, col, row, SubCellSize,
                CellLook { .cell = board[col][row], .onPaper = true }, edges);
}

// The window's font by the family it resolves to, which a picture can name.
QFont resolvedWindowFont()
{
    QFont face = windowFont();
    face.setFamilies({ QFontInfo(face).family() });
    return face;
}

} // namespace

QRect paintCell(QImage &picture, int Col, int Row, int Size, const CellLook &look)
{
    TCanvas canvas(picture, faceOf(look), windowFont());
    drawCell(canvas, Col, Row, Size, look);
    return canvas.changedRect();
}

void paintPaperBoard(QImage &picture, const TBoard &board)
{
    TCanvas canvas(picture, Paper, windowFont());
    drawPaperCells(canvas, board, true);
}

void paintPaperBoard(QPainter &painter, const TBoard &board)
{
    // Each grid line once, over the cells, as every cell's edges would end.
    TCanvas canvas(painter, Paper, resolvedWindowFont());
    drawPaperCells(canvas, board, false);
    canvas.pen.color = Black;
    for (int b = 0; b <= BoardSize; ++b) {
        drawEdge(canvas, b, { b * CellPixels, 0 }, { b * CellPixels, BoardPixels });
        drawEdge(canvas, b, { 0, b * CellPixels }, { BoardPixels, b * CellPixels });
    }
}
