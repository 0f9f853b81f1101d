#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Reading a puzzle's printed digits from a picture of it.
namespace picture {

// A picture as 8-bit grey levels, row by row, `width` pixels a row.
struct GreyImage
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height; 0 black, 255 white
};

// The puzzle read: a digit 1-9, or 0 for an empty cell, cells row by row;
// `unclear` the cells (0-80, ascending) whose reading is in doubt, whose digit
// is the best guess: 0 where a blurred cell shows no digit cut at its own
// level, though one at the picture's.
struct PuzzleReading
{
    std::array<int, 81> digits {};
    std::vector<int> unclear;
};

// Nothing when the picture holds no Sudoku grid.
std::optional<PuzzleReading> readPuzzle(const GreyImage &image);

} // namespace picture
