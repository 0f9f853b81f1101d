#pragma once

#include "highlight.h"
#include "step_look.h"

#include <QColor>
#include <QFont>

// The window's face: "MS Sans Serif" where it is installed, else the
// system's sans-serif face; regular, 8 points (11 pixels).
QFont windowFont();

// The system's button-face colour, the window's background.
QColor buttonFaceColor();

// The board's face: the button face while black on it reaches a contrast
// of 4.5:1, else (a dark theme) a light stand-in, the classic button face.
QColor boardFaceColor();

// The face of the keyboard cursor's cell: the board's, tinted with the
// system's highlight colour turned to its opposite hue, so that it stands
// apart from the highlight's and the step's tints.
QColor cursorFaceColor();

// The face of a cell under a highlighted digit: the board's, tinted with the
// system's highlight colour, more for a placed digit than for a pencil mark,
// with the keyboard cursor's tint laid over it; never so dark that black on
// it falls below a contrast of 4.5:1.
QColor cellFaceColor(HighlightTint tint, bool cursorHere);
// The same laid over a face of its own in place of the board's: a colour
// the user painted the cell or its pencil mark in.
QColor cellFaceColor(HighlightTint tint, bool cursorHere, const QColor &under);

// The faces of a step shown on the board: its pattern's cells and its
// chains' nodes' squares (strong links, weak) tinted with the highlight
// colour turned to three hues of their own, since a theme's link colours
// may be its highlight's; black stays readable on each, as on the
// highlight's.
QColor patternFaceColor();
QColor nodeFaceColor(NodeTint tint);

// The ink of a mark a step strikes out (red) and of the digit it places
// (green), darkened as far as it takes to reach a contrast of 4.5:1 on face.
QColor struckInkColor(const QColor &face);
QColor placedInkColor(const QColor &face);
// The ink of a given of a puzzle dealt, pasted or loaded as text (blue),
// darkened in the same way.
QColor givenInkColor(const QColor &face);
