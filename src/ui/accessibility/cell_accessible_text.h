#pragma once

#include "board.h"
#include "board_colours.h"

#include <QString>

// What a screen reader says of a cell: where it is, then what the board
// shows in it. Rows and columns count from 1, as in the hints.
// "row 7, column 2: 5"; "row 1, column 1: empty, pencil marks 1 2 5"; a
// given of a puzzle dealt, pasted or loaded as text, "row 1, column 1: given 5".
QString cellAccessibleName(int col, int row, const TCell &cell, bool given = false);
// Nothing, or the digit whose highlight tints the cell, "highlighted 5", and
// the colours the cell is painted in (as cellColoursText), "highlighted 5,
// colour red": a screen reader says the description after the name at each move.
QString cellAccessibleDescription(
    int highlighted, const TCell &cell = {}, const CellColours &colours = {});
// The colours of the cell and of its pencil marks, "colour red, pencil mark 3
// in blue"; a mark's only while the board shows the cell's marks, and
// nothing when it has none.
QString cellColoursText(const TCell &cell, const CellColours &colours);
