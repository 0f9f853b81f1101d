#include "candidates.h"

#include "board.h"
#include "digit_masks.h"

void ComputeCandidates()
{
    const GroupMasks used = collectDigitMasks(Board);
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            const DigitMask taken
                = used.columns[col] | used.rows[row] | used.boxes[boxIndex(col, row)];
            TCandidates &flags = Board[col][row].Candidates;
            for (int d = 1; d <= DigitCount; ++d)
                flags[d] = (taken & digitBit(d)) ? 0 : 1;
        }
    }
}
