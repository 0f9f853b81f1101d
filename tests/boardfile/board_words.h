#pragma once

#include "board.h"

#include <cstdint>
#include <vector>

using Words = std::vector<std::uint16_t>;

// Line L (from 1) of a board file holds word w of Board[Col][Row]: L = 90 Col + 10 Row + w + 1.
constexpr int lineOf(int col, int row, int w)
{
    return 90 * col + 10 * row + w + 1;
}

// The board's words in file order.
inline Words wordsOf(const TBoard &board)
{
    Words words;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            for (int w = 0; w < WordsPerCell; ++w)
                words.push_back(cellWord(board[col][row], w));
    return words;
}
