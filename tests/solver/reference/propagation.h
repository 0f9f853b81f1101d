#pragma once

#include "grid.h"

#include <array>
#include <cstdint>

// The deductions the solution search makes before it guesses: naked and
// hidden singles, and locked candidates.
namespace solver {

struct SearchState
{
    Candidates candidates; // 0 for a filled cell
    Grid digits;
    std::array<DigitSet, 3 * BoardSize> placedInUnit {}; // the digits each group holds
    int filled = 0;
};

// Cells that have just become naked singles, waiting to be placed.
struct SingleStack
{
    std::array<std::uint8_t, CellCount> cells;
    int size = 0;
};

// Places the digit and strikes it from the peers; false on a contradiction.
bool place(SearchState &state, SingleStack &singles, int cell, int digit);

// Deduces until nothing more follows; false on a contradiction.
bool propagate(SearchState &state, SingleStack &singles);

} // namespace solver
