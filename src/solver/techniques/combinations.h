#pragma once

#include "grid.h"

#include <cstdint>
#include <vector>

namespace solver {

// Calls found(chosen) for each choice of `size` items, in lexicographic order,
// whose masks together have exactly `size` bits, until found returns true.
// Returns whether it did. Choices already too wide are cut early.
template<typename Found>
bool forEachTightChoice(const std::vector<std::uint16_t> &masks, int size, Found &&found,
    std::vector<int> &chosen, int from = 0, std::uint16_t covered = 0)
{
    if (int(chosen.size()) == size)
        return bitCount(covered) == size && found(chosen);
    for (int i = from; i < int(masks.size()); ++i) {
        const std::uint16_t wider = covered | masks[i];
        if (bitCount(wider) > size)
            continue;
        chosen.push_back(i);
        const bool done = forEachTightChoice(masks, size, found, chosen, i + 1, wider);
        chosen.pop_back();
        if (done)
            return true;
    }
    return false;
}

} // namespace solver
