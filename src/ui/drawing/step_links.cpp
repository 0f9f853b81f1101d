/*
 * Draws a step's links as arrows over a copy of the board's picture. linkLine takes each link's
 * two candidates to the centres of their small squares and trims the line back to the squares'
 * edges. drawLink strokes the shaft up to the arrowhead's base and then fills the head, in the one
 * ink.
 */
#include "drawing/step_links.h"

#include "drawing/board_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// A cell's column is cell % BoardSize and its row is cell / BoardSize. Within the cell, digit d
// sits at square column (d - 1) % BoxSize and square row (d - 1) / BoxSize, the same numbering
// HitTest gives back.
QPointF squareCentre(int cell, int digit)
{
    const int column = cell % BoardSize * BoxSize + (digit - 1) % BoxSize;
    const int row = cell / BoardSize * BoxSize + (digit - 1) / BoxSize;
    return QPointF((column + 0.5) * SubCellSize, (row + 0.5) * SubCellSize);
}

void drawLink(QPainter &painter, const StepLink &link)
{
    const QLineF line = linkLine(link);
    // A link no longer than the arrowhead draws nothing, zero-length links included, since it
    // would have no shaft. This check also keeps the division by the length below from ever
    // dividing by zero.
    if (line.length() <= ArrowLength)
        return;
    const QPointF along = (line.p2() - line.p1()) / line.length();
    const QPointF across(-along.y(), along.x());
    const QPointF base = line.p2() - along * ArrowLength;
    QPen pen(linkInkColor(), LinkPenWidth, link.strong ? Qt::SolidLine : Qt::CustomDashLine,
        Qt::FlatCap);
    if (!link.strong)
        pen.setDashPattern({ qreal(DashLength), qreal(GapLength) });
    painter.setPen(pen);
    // The shaft ends where the head's base begins, so the flat cap stays under the filled head and
    // does not reach the tip.
    painter.drawLine(line.p1(), base);
    QPainterPath arrow;
    arrow.moveTo(line.p2());
    arrow.lineTo(base + across * ArrowHalfWidth);
    arrow.lineTo(base - across * ArrowHalfWidth);
    arrow.closeSubpath();
    painter.fillPath(arrow, linkInkColor());
}

} // namespace

// A dark blue: far from the faces, the red of struck marks and the green of placed digits.
QColor linkInkColor()
{
    return QColor(20, 30, 150);
}

QLineF linkLine(const StepLink &link)
{
    const QPointF from = squareCentre(link.fromCell, link.fromDigit);
    const QPointF to = squareCentre(link.toCell, link.toDigit);
    const QLineF centres(from, to);
    // When both ends are the same square, the zero-length line is returned as it is, and drawLink
    // then skips it.
    if (centres.length() == 0)
        return centres;
    const QPointF along = (to - from) / centres.length();
    // Half a square along the larger of the two directions reaches the square's edge.
    const qreal edge = SubCellSize / 2.0 / std::max(std::abs(along.x()), std::abs(along.y()));
    // For a link along a row, along is (1, 0) and edge is SubCellSize / 2 = 10. At 45 degrees each
    // component is about 0.707, so edge is about 14.1, the distance to the square's corner.
    return QLineF(from + along * edge, to - along * edge);
}

QImage withLinks(const QImage &board, const std::vector<StepLink> &links)
{
    // The board's own image is left untouched. The copy is given the board's ratio so that the
    // painter's coordinates are the same logical pixels linkLine gives.
    QImage picture = board.copy();
    picture.setDevicePixelRatio(board.devicePixelRatio());
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const StepLink &link : links)
        drawLink(painter, link);
    return picture;
}
