#pragma once

#include "grid.h"
#include "step.h"
#include "techniques/units.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

// The rectangles of the uniqueness techniques: four cells on two rows and two
// columns that lie in exactly two boxes, whose two digits could swap.
namespace solver {

// Corners in turn around the rectangle: corners k and k + 1 share a row or a
// column, corners k and k + 2 are opposite.
using Corners = std::array<int, 4>;

// Calls tryAt(corners) on every rectangle, row by row, until it returns false;
// returns whether it never did.
template<typename TryAt>
bool eachRectangle(TryAt &&tryAt)
{
    for (int r1 = 0; r1 < BoardSize; ++r1) {
        for (int r2 = r1 + 1; r2 < BoardSize; ++r2) {
            for (int c1 = 0; c1 < BoardSize; ++c1) {
                for (int c2 = c1 + 1; c2 < BoardSize; ++c2) {
                    const bool twoBoxes
                        = (r1 / BoxSize == r2 / BoxSize) != (c1 / BoxSize == c2 / BoxSize);
                    if (!twoBoxes)
                        continue;
                    const Corners corners { cellAt(r1, c1), cellAt(r1, c2), cellAt(r2, c2),
                        cellAt(r2, c1) };
                    if (!tryAt(corners))
                        return false;
                }
            }
        }
    }
    return true;
}

inline std::vector<int> sorted(int a, int b)
{
    return { std::min(a, b), std::max(a, b) };
}

// The row or column two neighbouring corners share.
inline int lineOf(int a, int b)
{
    return rowOf(a) == rowOf(b) ? Units.ofCell[a][0] : Units.ofCell[a][1];
}

// Whether the corners beside those of only the pair (the roof) hold the pair. With `missing`,
// one of them misses a digit of it instead, struck by reasoning: were the four cells all of
// the pair, they could still swap. Each then holds one digit of the pair at least, and
// together they hold both, so that the rectangle is no empty claim.
inline bool roofHolds(
    const Candidates &marks, DigitSet pair, std::span<const int> roof, bool missing = false)
{
    DigitSet held = 0;
    bool whole = true;
    for (int cell : roof) {
        if ((marks[cell] & pair) == 0)
            return false;
        held |= marks[cell] & pair;
        whole = whole && (marks[cell] & pair) == pair;
    }
    return held == pair && whole != missing;
}

} // namespace solver
