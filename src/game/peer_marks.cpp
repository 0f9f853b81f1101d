/*
 * Clears a placed digit's pencil mark from every other cell in its column, row or box; other
 * digits do nothing.
 */
#include "peer_marks.h"

void strikeFromPeers(TBoard &board, int col, int row, int digit)
{
    if (!isDigit(std::uint16_t(digit)))
        return;
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r) {
            const bool peer = c == col || r == row || boxOf(c, r) == boxOf(col, row);
            if (peer && !(c == col && r == row))
                board[c][r].Candidates[digit] = 0;
        }
}
