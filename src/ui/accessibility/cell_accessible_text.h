#pragma once

#include "board.h"

#include <QString>

// What a screen reader says of a cell: where it is, then what the board
// shows in it. Rows and columns count from 1, as in the hints.
// "row 7, column 2: 5"; "row 1, column 1: empty, pencil marks 1 2 5"; a
// given of a puzzle dealt, pasted or loaded as text, "row 1, column 1: given 5".
QString cellAccessibleName(int col, int row, const TCell &cell, bool given = false);
// Nothing, or the digit whose highlight tints the cell, "highlighted 5": a
// screen reader says the description after the name at each move.
QString cellAccessibleDescription(int highlighted);
