#pragma once

#include "board.h"

// Turns off digit's pencil mark in every other cell of the cell's column,
// row and box, filled or not: a digit placed there can be in none of them.
void strikeFromPeers(TBoard &board, int col, int row, int digit);
