#pragma once

#include "board.h"

#include <vector>

// A cell of the board, column first like Board.
struct CellPosition
{
    int col;
    int row;

    bool operator==(const CellPosition &) const = default;
};

// Cells, each once, column by column as the board is stored.
using ChangedCells = std::vector<CellPosition>;

// The cells whose words differ between two boards.
ChangedCells changedCells(const TBoard &before, const TBoard &after);

bool sameCell(const TCell &a, const TCell &b);
