#pragma once

#include "board.h"

#include <array>
#include <cstdint>

// The colours a solver paints on cells and on their candidates, as solvers
// colour the two sides of a chain: ColourCount colours in pairs, 1 and 2,
// 3 and 4 and so on, each the opposite of the other. 0 is no colour. They
// belong to the game being played, beside the board: the board file has no
// place for them.
constexpr int ColourCount = 8;

constexpr int oppositeColour(int colour)
{
    return colour == 0 ? 0 : colour % 2 == 1 ? colour + 1 : colour - 1;
}

struct CellColours
{
    std::uint8_t cell = 0; // the cell's background
    std::array<std::uint8_t, DigitCount> candidates {}; // each candidate's square, by digit - 1

    std::uint8_t &candidate(int digit) { return candidates[std::size_t(digit - 1)]; }
    std::uint8_t candidate(int digit) const { return candidates[std::size_t(digit - 1)]; }
    bool any() const { return *this != CellColours {}; }
    bool operator==(const CellColours &) const = default;
};

// Indexed [col][row] as the board.
using BoardColours = std::array<std::array<CellColours, BoardSize>, BoardSize>;
