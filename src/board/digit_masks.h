#pragma once

#include "board.h"

#include <array>
#include <cstdint>

// Bit d set: digit d occurs in the group.
using DigitMask = std::uint16_t;

constexpr DigitMask digitBit(int digit)
{
    return DigitMask(1u << digit);
}

// Boxes are numbered column-major, like the cells: box (bi, bj) is bi * BoxSize + bj.
constexpr int boxIndex(int col, int row)
{
    return col / BoxSize * BoxSize + row / BoxSize;
}

struct GroupMasks
{
    std::array<DigitMask, BoardSize> columns {};
    std::array<DigitMask, BoardSize> rows {};
    std::array<DigitMask, BoardSize> boxes {};
};

// The digits placed in each column, row and box; values outside 1..9 are skipped.
inline GroupMasks collectDigitMasks(const TBoard &board)
{
    GroupMasks masks;
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            const std::uint16_t value = board[col][row].Value;
            if (!isDigit(value))
                continue;
            masks.columns[col] |= digitBit(value);
            masks.rows[row] |= digitBit(value);
            masks.boxes[boxIndex(col, row)] |= digitBit(value);
        }
    }
    return masks;
}
