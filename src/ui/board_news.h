#pragma once

#include "board.h"
#include "board_history.h"

#include <QString>

// What the window did to many cells at once, for the one sentence a screen
// reader says of it in place of a name for each cell.
enum class BoardChange { Cleared, PencilMarksFilled, Loaded, Pasted, NewPuzzle, Undone, Redone };

// The news of a change the window did not name: the cell's own name when one
// cell changed, "row 2, column 7: 5"; else how many, "12 cells changed".
QString cellsChangedNews(const ChangedCells &cells, const TBoard &board);
// The news of a change the window named, "board cleared", "puzzle pasted, 30
// digits"; an undo or redo of one cell names the cell, as above.
QString boardChangeNews(BoardChange change, const ChangedCells &cells, const TBoard &board);
