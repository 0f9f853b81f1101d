#pragma once

#include "grid.h"
#include "techniques/sets/cell_mask.h"

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

// Almost locked sets: a few cells of one group that hold one digit more
// than there are cells, listed once for the finders that join them (ALS-XZ,
// the ALS-XY-wing, ALS chains), with their restricted common digits: those
// whose every place in one set sees every place in the other.
namespace solver::als {

// Eight cells, as the solving programs take them: a set of nine would be a whole group.
constexpr int MaxSetCells = 8;

struct Set
{
    std::vector<int> cells; // ascending
    DigitSet digits;
    int unit;
    CellMask mask {};
    // Per digit, its cells in the set, and the cells that see all of them.
    std::array<CellMask, DigitCount + 1> holding {};
    std::array<CellMask, DigitCount + 1> seeingAll {};
};

// Boxes first, then rows and columns; a set of a line that lies in one box is met in the box.
std::vector<Set> setsOf(const Candidates &marks);

inline bool overlap(const Set &a, const Set &b)
{
    return !(a.mask & b.mask).empty();
}

// Every cell of the digit in one set sees every one in the other.
inline bool restricted(const Set &a, const Set &b, int digit)
{
    return b.holding[digit].within(a.seeingAll[digit]);
}

// Per set, the sets after it that share no cell with it and their restricted common
// digits; with `bothWays`, the sets before it too.
struct Link
{
    std::size_t set;
    DigitSet digits;
};
using Links = std::vector<std::vector<Link>>;

Links linksOf(const std::vector<Set> &sets, bool bothWays);

// The sets of the marks and their links both ways (each set's links to sets before it
// first), kept for the last marks asked of on this thread: ALS-XZ, the wing and the chains
// ask in turn of one position.
struct SetList
{
    Candidates marks {};
    std::vector<Set> sets;
    Links links;
};
// Shared, so that a finder keeps its list while a step it tells has the list made anew.
std::shared_ptr<const SetList> setListOf(const Candidates &marks);

} // namespace solver::als
