#include "conflicts.h"

#include "board.h"

#include <array>

namespace {

// How often each digit occurs in one group; index 0 is never counted.
using Tally = std::array<std::uint16_t, 1 + DigitCount>;

void countCell(Tally &tally, const TCell &cell)
{
    if (isDigit(cell.Value)) // a larger number from a file has no counter
        ++tally[cell.Value];
}

std::uint16_t repeatedDigits(const Tally &tally)
{
    std::uint16_t repeated = 0;
    for (const std::uint16_t count : tally)
        if (count > 1)
            ++repeated;
    return repeated;
}

} // namespace

std::uint16_t CountConflicts()
{
    std::uint16_t result = 0;
    for (int col = 0; col < BoardSize; ++col) {
        Tally tally {};
        for (int row = 0; row < BoardSize; ++row)
            countCell(tally, Board[col][row]);
        result += repeatedDigits(tally);
    }
    for (int row = 0; row < BoardSize; ++row) {
        Tally tally {};
        for (int col = 0; col < BoardSize; ++col)
            countCell(tally, Board[col][row]);
        result += repeatedDigits(tally);
    }
    for (int bi = 0; bi < BoxSize; ++bi) {
        for (int bj = 0; bj < BoxSize; ++bj) {
            Tally tally {};
            for (int n = 0; n < BoardSize; ++n)
                countCell(tally, Board[BoxSize * bi + n / BoxSize][BoxSize * bj + n % BoxSize]);
            result += repeatedDigits(tally);
        }
    }
    return result;
}
