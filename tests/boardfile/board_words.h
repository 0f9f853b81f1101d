#pragma once

#include "board.h"

#include <cstdint>
#include <vector>

using Words = std::vector<std::uint16_t>;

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
