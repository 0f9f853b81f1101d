#pragma once

#include "board.h"

// The board on screen: each cell is BoxSize x BoxSize candidate squares.
constexpr int SubCellSize = 20; // the side of one candidate square, in pixels
constexpr int CellPixels = BoxSize * SubCellSize;
constexpr int BoardPixels = BoardSize * CellPixels;
// Edges are thick where they bound a box, thin elsewhere.
constexpr int ThickEdgeWidth = 3;
constexpr int ThinEdgeWidth = 1;
// The thick outer edges are centred on the board's border and reach one pixel past it.
constexpr int BoardImagePixels = BoardPixels + ThickEdgeWidth / 2 + 1;
