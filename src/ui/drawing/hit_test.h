#pragma once

#include "drawing/board_geometry.h"

#include <cstdint>
#include <optional>

// The cell and candidate square under a point of the board.
struct THit
{
    std::uint16_t Col;
    std::uint16_t Row;
    std::uint16_t Digit; // the candidate square's digit, 1..9
};

// Points off the board, left of or above it included, hit nothing.
constexpr std::optional<THit> HitTest(int X, int Y)
{
    if (X < 0 || Y < 0 || X >= BoardPixels || Y >= BoardPixels)
        return std::nullopt;
    const int col = X / CellPixels;
    const int row = Y / CellPixels;
    const int subCol = (X - CellPixels * col) / SubCellSize;
    const int subRow = (Y - CellPixels * row) / SubCellSize;
    return THit { std::uint16_t(col), std::uint16_t(row),
        std::uint16_t(BoxSize * subRow + subCol + 1) };
}
