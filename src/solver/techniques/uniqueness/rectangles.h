#pragma once

#include "grid.h"
#include "step.h"

#include <array>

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

} // namespace solver
