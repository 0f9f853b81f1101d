#pragma once

// The grid once straightened: a square of 9 x 9 cells of CellSide pixels, whatever
// size the picture showed it at, so that every later step works at one scale.
namespace picture {

constexpr int GridCells = 9;
constexpr int CellSide = 36;
constexpr int GridSide = GridCells * CellSide;

} // namespace picture
