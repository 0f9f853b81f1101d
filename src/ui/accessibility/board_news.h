#pragma once

#include "board.h"
#include "board_colours.h"
#include "changed_cells.h"
#include "outcome.h"

#include <QString>

// The news of a change the window did not name: the cell's own name when one
// cell changed, "row 2, column 7: 5", with its colours if it has any, "row
// 2, column 7: 5, colour red"; else how many, "12 cells changed".
QString cellsChangedNews(
    const ChangedCells &cells, const TBoard &board, const BoardColours &colours = {});
// The news of a change the window named, "board cleared", "puzzle pasted, 30
// digits"; an undo or redo of one cell names the cell, as above.
QString boardChangeNews(BoardChange change, const ChangedCells &cells, const TBoard &board,
    const BoardColours &colours = {});
