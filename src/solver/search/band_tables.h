#pragma once

#include "search/bit_board.h"

#include <array>
#include <cstdint>

// Tables of the bit-board search, keyed by nine bits, made at compile time.
//
// A triad is where a row of a band meets a box (three cells), or where a
// column meets a band. For one digit, the triads of a band form a 3 x 3
// matrix, rows by boxes: each row holds the digit once and each box holds it
// once, so the triads that hold it are a permutation of the three. Pattern
// bit row * 3 + box is set where the triad still may hold the digit.
namespace solver::bits {
inline namespace SEARCH_ISA {

    // The three triads of a row of nine cells (three bits per box) that are not empty.
    inline constexpr auto TriadsOfRow = [] {
        std::array<std::uint8_t, 512> triads {};
        for (unsigned row = 0; row < triads.size(); ++row)
            for (unsigned box = 0; box < 3; ++box)
                triads[row] |= std::uint8_t((row >> 3 * box & 7) != 0 ? 1u << box : 0u);
        return triads;
    }();

    // Of a pattern, the triads that lie on a permutation wholly inside it; 0
    // when there is none, which is a contradiction.
    inline constexpr auto PermutationTriads = [] {
        constexpr int Permutations[6][3]
            = { { 0, 1, 2 }, { 0, 2, 1 }, { 1, 0, 2 }, { 1, 2, 0 }, { 2, 0, 1 }, { 2, 1, 0 } };
        std::array<std::uint16_t, 512> kept {};
        for (unsigned pattern = 0; pattern < kept.size(); ++pattern) {
            for (const auto &boxOfRow : Permutations) {
                unsigned triads = 0;
                for (int row = 0; row < 3; ++row)
                    triads |= 1u << (row * 3 + boxOfRow[row]);
                if ((pattern & triads) == triads)
                    kept[pattern] |= std::uint16_t(triads);
            }
        }
        return kept;
    }();

    // The band's cells that lie in the kept row-and-box triads of a pattern.
    inline constexpr auto BandCellsKept = [] {
        std::array<std::uint32_t, 512> cells {};
        for (unsigned pattern = 0; pattern < cells.size(); ++pattern)
            for (int triad = 0; triad < 9; ++triad)
                if (PermutationTriads[pattern] >> triad & 1)
                    cells[pattern] |= 7u << (triad / 3 * BoardSize + triad % 3 * 3);
        return cells;
    }();

    // The cell of a row of nine when it is the only one, else none.
    inline constexpr auto OnlyCellOfRow = [] {
        std::array<std::uint16_t, 512> only {};
        for (unsigned row = 1; row < only.size(); ++row)
            only[row] = std::uint16_t((row & (row - 1)) == 0 ? row : 0);
        return only;
    }();

    // Of nine bits in three groups of three consecutive ones (a band's rows of
    // triads, or its columns by box), those alone in their group.
    inline constexpr auto SoleOfThree = [] {
        std::array<std::uint16_t, 512> sole {};
        for (unsigned bits = 0; bits < sole.size(); ++bits)
            for (unsigned group = 0; group < 3; ++group) {
                const unsigned three = bits >> 3 * group & 7;
                if (three != 0 && (three & (three - 1)) == 0)
                    sole[bits] |= std::uint16_t(three << 3 * group);
            }
        return sole;
    }();

    // Of nine bits in three groups of every third one (a band's boxes of triads),
    // those alone in their group.
    inline constexpr auto SoleOfThird = [] {
        std::array<std::uint16_t, 512> sole {};
        for (unsigned bits = 0; bits < sole.size(); ++bits)
            for (unsigned group = 0; group < 3; ++group) {
                const unsigned third = bits >> group & 0b1001001u;
                if (third != 0 && (third & (third - 1)) == 0)
                    sole[bits] |= std::uint16_t(third << group);
            }
        return sole;
    }();

    // Per cell of a band, the other cells of its row and box.
    inline constexpr auto RowAndBoxPeers = [] {
        std::array<std::uint32_t, BandCellCount> peers {};
        for (int cell = 0; cell < BandCellCount; ++cell) {
            const int row = cell / BoardSize, col = cell % BoardSize;
            const std::uint32_t box = 7u * ColumnCells << col / 3 * 3;
            peers[cell] = ((RowCells << row * BoardSize) | box) & ~(1u << cell);
        }
        return peers;
    }();

} // namespace SEARCH_ISA
} // namespace solver::bits
