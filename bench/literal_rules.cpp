/*
 * Computes candidates and counts conflicts over the global Board by direct scans of each column,
 * row and 3×3 box. Both read Board's values; literalComputeCandidates also overwrites the
 * candidate flags of digits 1 to 9 in every cell.
 */
#include "literal_rules.h"

#include "board.h"

void literalComputeCandidates()
{
    for (int Col = 0; Col <= 8; ++Col) {
        for (int Row = 0; Row <= 8; ++Row) {
            TCell &C = Board[Col][Row];
            // Every digit starts allowed, then any value seen in the cell's column, row or box
            // clears it, the cell's own value included.
            for (int d = 1; d <= 9; ++d)
                C.Candidates[d] = 1;
            for (int t = 0; t <= 8; ++t) {
                const std::uint16_t v = Board[Col][t].Value;
                if (v > 0)
                    C.Candidates[v] = 0;
            }
            for (int t = 0; t <= 8; ++t) {
                const std::uint16_t v = Board[t][Row].Value;
                if (v > 0)
                    C.Candidates[v] = 0;
            }
            // Box bounds come from integer division: Col 5, Row 7 gives first indices 3..5 and
            // second indices 6..8.
            for (int p = 3 * (Col / 3); p <= 3 * (Col / 3) + 2; ++p) {
                for (int q = 3 * (Row / 3); q <= 3 * (Row / 3) + 2; ++q) {
                    const std::uint16_t v = Board[p][q].Value;
                    if (v > 0)
                        C.Candidates[v] = 0;
                }
            }
        }
    }
}

namespace {

template<typename CellAt>
void examineGroup(std::uint16_t &result, CellAt cellAt)
{
    // Indexed by value, ten slots for 0..9; value 0 is empty and never tallied.
    std::uint16_t tally[10] = {};
    for (int n = 0; n <= 8; ++n) {
        const std::uint16_t v = cellAt(n).Value;
        if (v > 0)
            ++tally[v];
    }
    // Adds one per digit that repeats in the group, however often: three 4s add one, as do two 4s.
    for (int d = 0; d <= 9; ++d)
        if (tally[d] > 1)
            ++result;
}

} // namespace

std::uint16_t literalCountConflicts()
{
    std::uint16_t result = 0;
    for (int Col = 0; Col <= 8; ++Col)
        examineGroup(result, [Col](int n) -> const TCell & { return Board[Col][n]; });
    for (int Row = 0; Row <= 8; ++Row)
        examineGroup(result, [Row](int n) -> const TCell & { return Board[n][Row]; });
    for (int bi = 0; bi <= 2; ++bi)
        for (int bj = 0; bj <= 2; ++bj)
            examineGroup(result,
                [bi, bj](int n) -> const TCell & { return Board[3 * bi + n / 3][3 * bj + n % 3]; });
    return result;
}
