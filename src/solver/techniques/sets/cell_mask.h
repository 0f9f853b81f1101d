#pragma once

#include "techniques/units.h"

#include <array>
#include <bit>
#include <cstdint>

// A set of cells as 81 bits, for the almost locked sets: with sets of up to
// eight cells, which cells two sets share and which see each other are the
// finders' innermost questions.
namespace solver {

struct CellMask
{
    std::uint64_t low = 0; // cells 0..63
    std::uint64_t high = 0; // cells 64..80

    static constexpr CellMask all()
    {
        return { ~std::uint64_t(0), (std::uint64_t(1) << (CellCount - 64)) - 1 };
    }
    constexpr void add(int cell) { (cell < 64 ? low : high) |= std::uint64_t(1) << (cell & 63); }
    constexpr CellMask operator&(CellMask other) const
    {
        return { low & other.low, high & other.high };
    }
    constexpr CellMask operator|(CellMask other) const
    {
        return { low | other.low, high | other.high };
    }
    constexpr bool has(int cell) const
    {
        return ((cell < 64 ? low : high) >> (cell & 63) & 1u) != 0;
    }
    constexpr bool empty() const { return (low | high) == 0; }
    // Calls visit(cell) for each cell, ascending.
    template<typename Visit>
    constexpr void forEachCell(Visit &&visit) const
    {
        for (std::uint64_t bits = low; bits != 0; bits &= bits - 1)
            visit(std::countr_zero(bits));
        for (std::uint64_t bits = high; bits != 0; bits &= bits - 1)
            visit(64 + std::countr_zero(bits));
    }
    constexpr bool within(CellMask other) const
    {
        return (low & ~other.low) == 0 && (high & ~other.high) == 0;
    }
};

// Each cell's peers.
inline constexpr auto PeerMasks = [] {
    std::array<CellMask, CellCount> masks {};
    for (int cell = 0; cell < CellCount; ++cell) {
        for (int peer : Units.peers[cell])
            masks[cell].add(peer);
    }
    return masks;
}();

} // namespace solver
