#include "candidates.h"

#include "board.h"

#include <array>
#include <cstdint>

namespace {

// Bit d set: digit d is placed in the group.
using DigitMask = std::uint16_t;

struct GroupMasks
{
    std::array<DigitMask, BoardSize> columns {};
    std::array<DigitMask, BoardSize> rows {};
    std::array<DigitMask, BoardSize> boxes {};
};

GroupMasks placedDigits()
{
    GroupMasks masks;
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            const std::uint16_t value = Board[col][row].Value;
            if (!isDigit(value))
                continue; // a larger number from a file has no flag to clear
            masks.columns[col] |= DigitMask(1u << value);
            masks.rows[row] |= DigitMask(1u << value);
            masks.boxes[boxOf(col, row)] |= DigitMask(1u << value);
        }
    }
    return masks;
}

} // namespace

void ComputeCandidates()
{
    // One pass collects what each group holds, so that each cell needs only
    // three look-ups instead of scanning its 27 peers.
    const GroupMasks placed = placedDigits();
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            const DigitMask taken
                = placed.columns[col] | placed.rows[row] | placed.boxes[boxOf(col, row)];
            TCandidates &flags = Board[col][row].Candidates;
            for (int d = 1; d <= DigitCount; ++d)
                flags[d] = (taken >> d & 1) ? 0 : 1;
        }
    }
}
