#pragma once

#include "step_look.h"

#include <QColor>
#include <QImage>
#include <QLineF>

#include <vector>

// A step's links drawn over the board's picture, between the candidates'
// small squares: from the edge of one square to the edge of the other along
// the line between their centres, an arrowhead at the end, strong links
// solid and weak ones dashed, in an ink dark on every face of the board.
// Drawn in logical pixels, so pen and arrowheads grow with the pixel ratio.
constexpr int LinkPenWidth = 2;
constexpr int ArrowLength = 8;
constexpr int ArrowHalfWidth = 4;
// A weak link's dashes and gaps, in pen widths.
constexpr int DashLength = 3;
constexpr int GapLength = 2;

QColor linkInkColor();

// The line a link runs along, from square edge to square edge, in logical pixels.
QLineF linkLine(const StepLink &link);

// The picture with the links drawn over it, at its pixel ratio.
QImage withLinks(const QImage &board, const std::vector<StepLink> &links);
