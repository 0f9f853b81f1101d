#pragma once

#include <QColor>
#include <QString>

// The colours a cell or a pencil mark is painted in (board_colours.h), 1 to
// ColourCount, in pairs of a colour and its opposite: red and pink, blue and
// sky blue, green and mint, violet and lavender. Each is light enough that
// black on it, and on it under the highlight's and the cursor's tints,
// keeps a contrast of 4.5:1, whatever the theme: the board's own face is
// light on every theme. They stand apart from each other and from the
// highlight's, the cursor's and a step's tints of the usual themes.
QColor paintColor(int colour);
// Its name, as the menu shows it: "Red".
QString colourName(int colour);
