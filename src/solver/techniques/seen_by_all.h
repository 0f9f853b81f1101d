#pragma once

#include "step.h"
#include "techniques/units.h"

#include <algorithm>
#include <span>
#include <vector>

namespace solver {

// The marks of the digit, by ascending cell, in every cell that sees all of
// the given cells (one or more); none of them is struck, as no cell sees itself.
inline std::vector<Elimination> seenByAll(
    const Candidates &marks, int digit, std::span<const int> cells)
{
    std::vector<Elimination> gone;
    // A cell that sees them all is a peer of the first, and the peers are listed ascending.
    for (int cell : Units.peers[cells.front()]) {
        if (!(marks[cell] & digitBit(digit)))
            continue;
        if (std::all_of(cells.begin(), cells.end(),
                [cell](int given) { return seesEachOther(cell, given); }))
            gone.push_back({ cell, digit });
    }
    return gone;
}

} // namespace solver
