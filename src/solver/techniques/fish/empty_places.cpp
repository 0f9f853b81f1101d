/*
 * Keeps a 512-slot table of place sets: each set hashes to one slot, and a later add to that slot
 * overwrites it, so has is true only for the set stored last.
 */
#include "techniques/fish/empty_places.h"

#include <cstdint>

namespace solver::fish {

std::size_t EmptyPlaces::slotOf(CellMask places)
{
    const std::uint64_t mixed
        = places.low * 0x9E3779B97F4A7C15ull ^ (places.high + 1) * 0xC2B2AE3D27D4EB4Full;
    return std::size_t(mixed >> 55); // 9 bits: one of the 512 slots
}

bool EmptyPlaces::has(CellMask places) const
{
    const CellMask slot = slots_[slotOf(places)];
    return slot.low == places.low && slot.high == places.high;
}

void EmptyPlaces::add(CellMask places)
{
    slots_[slotOf(places)] = places;
}

} // namespace solver::fish
