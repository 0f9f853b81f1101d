#include "conflicts.h"

#include "board.h"
#include "digit_masks.h"

#include <array>
#include <bit>

namespace {

// A group's tally: one 4-bit counter per digit in a 64-bit word. A group
// has nine cells, so no counter ever runs over into the next.
using Tally = std::uint64_t;

constexpr Tally countOf(std::uint16_t value)
{
    return isDigit(value) ? Tally(1) << (4 * value) : 0;
}

// How many digits the tally counts twice or more: a counter is 2 or more
// when a bit above its lowest is set.
int repeatedDigits(Tally tally)
{
    constexpr Tally LowestBits = 0x1111111111; // of the counters for 0..9
    return std::popcount((tally >> 1 | tally >> 2 | tally >> 3) & LowestBits);
}

} // namespace

std::uint16_t CountConflicts()
{
    std::array<Tally, BoardSize> columns {};
    std::array<Tally, BoardSize> rows {};
    std::array<Tally, BoardSize> boxes {};
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            const Tally count = countOf(Board[col][row].Value);
            columns[col] += count;
            rows[row] += count;
            boxes[boxIndex(col, row)] += count;
        }
    }
    int result = 0;
    for (int i = 0; i < BoardSize; ++i)
        result += repeatedDigits(columns[i]) + repeatedDigits(rows[i]) + repeatedDigits(boxes[i]);
    return std::uint16_t(result);
}
