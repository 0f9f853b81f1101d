#pragma once

#include "board.h"

// A typical board in play: about half the cells filled from a valid
// solution, a couple of conflicting entries, and pencil marks.
inline TBoard typicalBoard()
{
    static const char *const solution[] = {
        "534678912",
        "672195348",
        "198342567",
        "859761423",
        "426853791",
        "713924856",
        "961537284",
        "287419635",
        "345286179",
    };
    TBoard board {};
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col) {
            TCell &cell = board[col][row];
            if ((col * 5 + row * 7) % 9 < 4)
                cell.Value = std::uint16_t(solution[row][col] - '0');
            for (int d = 1; d <= DigitCount; ++d)
                cell.Candidates[d] = std::uint16_t((col + row + d) % 3 == 0);
        }
    board[0][0].Value = 5;
    board[1][0].Value = 5;
    return board;
}
