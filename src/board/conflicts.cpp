#include "conflicts.h"

#include <bit>

std::uint16_t repeatedDigits(const GroupValues &values)
{
    unsigned seen = 0;
    unsigned repeated = 0;
    for (const std::uint16_t value : values) {
        if (!isDigit(value)) // a larger number from a file is no digit
            continue;
        const unsigned bit = 1u << value;
        repeated |= seen & bit;
        seen |= bit;
    }
    return std::uint16_t(repeated);
}

std::uint16_t CountConflicts()
{
    GroupValues columns[BoardSize];
    GroupValues rows[BoardSize];
    GroupValues boxes[BoardSize];
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            const std::uint16_t value = Board[col][row].Value;
            columns[col][row] = value;
            rows[row][col] = value;
            boxes[boxOf(col, row)][row % BoxSize * BoxSize + col % BoxSize] = value;
        }
    int result = 0;
    for (int group = 0; group < BoardSize; ++group)
        result += std::popcount(repeatedDigits(columns[group]))
            + std::popcount(repeatedDigits(rows[group]))
            + std::popcount(repeatedDigits(boxes[group]));
    return std::uint16_t(result);
}
