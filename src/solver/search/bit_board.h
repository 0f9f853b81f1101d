#pragma once

#include "grid.h"

#include <array>
#include <cstdint>

// The search is built twice (search_builds.h), each build in its own namespace.
#ifndef SEARCH_ISA
#define SEARCH_ISA baseline
#endif

// The solution search's board: for each digit, the cells where it may still
// stand, as one 27-bit word per band of three rows. Bit row * 9 + col of a
// band's word is the cell in its row (0..2 within the band) and column, so
// cell = band * 27 + bit, and a whole row, box or column is one mask.
namespace solver::bits {
inline namespace SEARCH_ISA {

    constexpr int BandCount = 3;
    constexpr int BandCellCount = BoxSize * BoardSize;
    constexpr std::uint32_t AllBandCells = (1u << BandCellCount) - 1;
    constexpr std::uint32_t RowCells = (1u << BoardSize) - 1; // the band's first row
    constexpr std::uint32_t ColumnCells = 1u | 1u << BoardSize | 1u << 2 * BoardSize; // column 0

    struct BitBoard
    {
        // places[digit * 3 + band], digits counted from 0: where the digit may go.
        // A placed cell keeps only its own digit's bit.
        std::array<std::uint32_t, DigitCount * BandCount> places;
        std::array<std::uint32_t, BandCount> open; // the cells not placed yet
        // Per digit, the columns it had in each band (nine bits a band) when it was
        // last settled: while they stay, the stacks have nothing new to say.
        std::array<std::uint32_t, DigitCount> settledColumns;
        // Bit digit * 3 + band: those places changed since the propagation last looked.
        std::uint32_t changed;
    };

    constexpr std::uint32_t &placesOf(BitBoard &board, int digit, int band)
    {
        return board.places[digit * BandCount + band];
    }

    constexpr std::uint32_t placesOf(const BitBoard &board, int digit, int band)
    {
        return board.places[digit * BandCount + band];
    }

    // Counts, bit by bit over the words added, up to four: per bit, whether at
    // least one, two, three or four of them had it set.
    struct CountToFour
    {
        std::uint32_t once = 0, twice = 0, thrice = 0, more = 0;

        constexpr void add(std::uint32_t bits)
        {
            more |= thrice & bits;
            thrice |= twice & bits;
            twice |= once & bits;
            once |= bits;
        }
        constexpr std::uint32_t exactlyTwo() const { return twice & ~thrice; }
        constexpr std::uint32_t exactlyThree() const { return thrice & ~more; }
    };

    // Every digit possible everywhere, nothing placed.
    constexpr BitBoard emptyBitBoard()
    {
        BitBoard board {};
        board.places.fill(AllBandCells);
        board.open.fill(AllBandCells);
        board.settledColumns.fill(AllBandCells);
        board.changed = (1u << DigitCount * BandCount) - 1;
        return board;
    }

    // Leaves only `digit` (from 0) possible in the cell: the propagation places it.
    inline void keepOnly(BitBoard &board, int cell, int digit)
    {
        const int band = cell / BandCellCount;
        const std::uint32_t bit = 1u << cell % BandCellCount;
        for (int other = 0; other < DigitCount; ++other) {
            if (other != digit && (placesOf(board, other, band) & bit)) {
                placesOf(board, other, band) &= ~bit;
                board.changed |= 1u << (other * BandCount + band);
            }
        }
    }

    // Rules `digit` (from 0) out of the cell.
    inline void ruleOut(BitBoard &board, int cell, int digit)
    {
        const int band = cell / BandCellCount;
        placesOf(board, digit, band) &= ~(1u << cell % BandCellCount);
        board.changed |= 1u << (digit * BandCount + band);
    }

    // The digits of a solved board, on which every cell is placed.
    Grid solvedGridOf(const BitBoard &board);

} // namespace SEARCH_ISA
} // namespace solver::bits
