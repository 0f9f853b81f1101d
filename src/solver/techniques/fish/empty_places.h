#pragma once

#include "techniques/sets/cell_mask.h"

#include <array>
#include <cstddef>

namespace solver::fish {

// Places of a digit on which a search of one finder found no fish, remembered by the thread
// that searched: along a solution path most digits keep their places from one step to the next,
// and the search depends on nothing else.
class EmptyPlaces
{
public:
    bool has(CellMask places) const;
    void add(CellMask places);

private:
    static std::size_t slotOf(CellMask places);
    std::array<CellMask, 512> slots_ {}; // the empty set stands for no entry, and has no fish
};

} // namespace solver::fish
