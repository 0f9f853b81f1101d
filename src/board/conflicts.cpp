#include "conflicts.h"

#include "board.h"
#include "digit_masks.h"

#include <bit>

namespace {

// How many digits are placed more than once among the group's nine cells cellAt(0..8).
template<typename CellAt>
int RepeatedDigits(CellAt cellAt)
{
    DigitMask seen = 0;
    DigitMask repeated = 0;
    for (int n = 0; n < BoardSize; ++n) {
        const std::uint16_t value = cellAt(n).Value;
        if (!IsDigit(value))
            continue;
        repeated |= seen & DigitBit(value);
        seen |= DigitBit(value);
    }
    return std::popcount(repeated);
}

} // namespace

std::uint16_t CountConflicts()
{
    int result = 0;
    for (int col = 0; col < BoardSize; ++col)
        result += RepeatedDigits([col](int n) -> const TCell & { return Board[col][n]; });
    for (int row = 0; row < BoardSize; ++row)
        result += RepeatedDigits([row](int n) -> const TCell & { return Board[n][row]; });
    for (int bi = 0; bi < BoxSize; ++bi) {
        for (int bj = 0; bj < BoxSize; ++bj) {
            result += RepeatedDigits([bi, bj](int n) -> const TCell & {
                return Board[BoxSize * bi + n / BoxSize][BoxSize * bj + n % BoxSize];
            });
        }
    }
    return std::uint16_t(result);
}
