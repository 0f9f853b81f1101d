#include "search/bit_propagation.h"

#include "search/band_tables.h"

#include <array>
#include <bit>

namespace solver::bits {
inline namespace SEARCH_ISA {
    namespace {

        constexpr unsigned AllTriads = (1u << 9) - 1;

        // The row-and-box triads of a band that may still hold the digit.
        unsigned bandPattern(std::uint32_t band)
        {
            return TriadsOfRow[band & RowCells] | TriadsOfRow[band >> BoardSize & RowCells] << 3
                | TriadsOfRow[band >> 2 * BoardSize] << 6;
        }

        // The columns where the digit may still stand in a band.
        std::uint32_t columnsOf(std::uint32_t band)
        {
            return (band | band >> BoardSize | band >> 2 * BoardSize) & RowCells;
        }

        // The cells of a band that are the only place of the digit in their row.
        std::uint32_t onlyCellsOfRows(std::uint32_t band)
        {
            return OnlyCellOfRow[band & RowCells] | OnlyCellOfRow[band >> BoardSize & RowCells] << 9
                | std::uint32_t(OnlyCellOfRow[band >> 2 * BoardSize]) << 18;
        }

        // The column-and-band triads of a stack (three bits a band) that may still
        // hold the digit, from the columns of each band.
        unsigned stackPattern(std::uint32_t c0, std::uint32_t c1, std::uint32_t c2, int stack)
        {
            const int shift = stack * BoxSize;
            return (c0 >> shift & 7) | (c1 >> shift & 7) << 3 | (c2 >> shift & 7) << 6;
        }

        // The columns of band `band` that the kept triads of the three stacks allow.
        std::uint32_t columnsKept(unsigned k0, unsigned k1, unsigned k2, int band)
        {
            const int shift = band * BoxSize;
            return (k0 >> shift & 7) | (k1 >> shift & 7) << 3 | (k2 >> shift & 7) << 6;
        }

        // Keeps of one digit's places what a permutation of triads allows, in the
        // dirty bands (rows by boxes) and in each stack (bands by columns), until
        // that holds still. A box confined to one row clears the row's rest, a row
        // confined to a box the box's rest, and a digit with one place left in a
        // box or a column is the only one in its row too, with its row, box and
        // column cleared. Gives the bands that were dirty or changed, or -1 on a
        // contradiction.
        int settleDigit(std::uint32_t *bands, std::uint32_t &settledColumns, unsigned dirty)
        {
            std::uint32_t b0 = bands[0], b1 = bands[1], b2 = bands[2];
            unsigned touched = dirty;
            for (;;) {
                if (dirty & 1)
                    b0 &= BandCellsKept[bandPattern(b0)];
                if (dirty & 2)
                    b1 &= BandCellsKept[bandPattern(b1)];
                if (dirty & 4)
                    b2 &= BandCellsKept[bandPattern(b2)];
                const std::uint32_t c0 = columnsOf(b0), c1 = columnsOf(b1), c2 = columnsOf(b2);
                const std::uint32_t columns = c0 | c1 << BoardSize | c2 << 2 * BoardSize;
                if (columns == settledColumns)
                    break; // places only went where the stacks had already settled
                settledColumns = columns;
                const unsigned k0 = PermutationTriads[stackPattern(c0, c1, c2, 0)];
                const unsigned k1 = PermutationTriads[stackPattern(c0, c1, c2, 1)];
                const unsigned k2 = PermutationTriads[stackPattern(c0, c1, c2, 2)];
                if (k0 == 0 || k1 == 0 || k2 == 0)
                    return -1;
                const std::uint32_t v0 = b0 & columnsKept(k0, k1, k2, 0) * ColumnCells;
                const std::uint32_t v1 = b1 & columnsKept(k0, k1, k2, 1) * ColumnCells;
                const std::uint32_t v2 = b2 & columnsKept(k0, k1, k2, 2) * ColumnCells;
                dirty = unsigned(v0 != b0) | unsigned(v1 != b1) << 1 | unsigned(v2 != b2) << 2;
                b0 = v0;
                b1 = v1;
                b2 = v2;
                if (dirty == 0)
                    break;
                touched |= dirty;
            }
            bands[0] = b0;
            bands[1] = b1;
            bands[2] = b2;
            return int(touched);
        }

        // Takes the cells from every digit but one, marking the digit-bands that change.
        // The loops over the nine digits here and in the search are unrolled: -O2, as
        // the package builds, leaves them as loops, and they are the search's
        // innermost work (a tenth fewer instructions on the hardest puzzles).
        void claimCells(BitBoard &board, int band, std::uint32_t cells, int keeper)
        {
            board.open[band] &= ~cells;
            const std::uint32_t kept = placesOf(board, keeper, band);
            std::uint32_t changed = 0;
#pragma GCC unroll 9
            for (int digit = 0; digit < DigitCount; ++digit) {
                std::uint32_t &places = placesOf(board, digit, band);
                changed |= std::uint32_t((places & cells) != 0) << digit * BandCount;
                places &= ~cells;
            }
            placesOf(board, keeper, band) = kept;
            board.changed |= (changed & ~(1u << keeper * BandCount)) << band;
        }

        // Settles the digit and places its singles in rows, which settling has
        // already cleared of their peers.
        bool settleAndPlace(BitBoard &board, int digit)
        {
            const int shift = digit * BandCount;
            const int touched = settleDigit(
                &board.places[shift], board.settledColumns[digit], board.changed >> shift & 7);
            board.changed &= ~(7u << shift);
            if (touched < 0)
                return false;
            for (int band = 0; band < BandCount; ++band) {
                if (touched >> band & 1) {
                    const std::uint32_t singles
                        = onlyCellsOfRows(placesOf(board, digit, band)) & board.open[band];
                    if (singles != 0)
                        claimCells(board, band, singles, digit);
                }
            }
            return true;
        }

        // Puts the digit in the cell, whose other digits are gone: its row, box and
        // column lose the digit.
        bool placeDigit(BitBoard &board, int digit, int cell)
        {
            const int band = cell / BandCellCount, bit = cell % BandCellCount;
            std::uint32_t *bands = &placesOf(board, digit, 0);
            if (!(bands[band] >> bit & 1))
                return false; // a peer placed in the same round took it
            const std::uint32_t column = ColumnCells << bit % BoardSize;
            bands[0] &= ~column;
            bands[1] &= ~column;
            bands[2] &= ~column;
            bands[band] = (bands[band] & ~RowAndBoxPeers[bit]) | 1u << bit;
            board.changed |= 7u << digit * BandCount;
            return true;
        }

        // Places every cell with one digit left: its row, box and column lose the digit.
        // False on a contradiction; nothing placed when there is none.
        bool placeNakedSingles(BitBoard &board)
        {
            for (int band = 0; band < BandCount; ++band) {
                std::uint32_t once = 0, twice = 0;
#pragma GCC unroll 9
                for (int digit = 0; digit < DigitCount; ++digit) {
                    const std::uint32_t places = placesOf(board, digit, band);
                    twice |= once & places;
                    once |= places;
                }
                const std::uint32_t open = board.open[band];
                if (open & ~once)
                    return false; // a cell where no digit fits
                const std::uint32_t naked = open & ~twice;
                if (naked == 0)
                    continue;
                board.open[band] &= ~naked;
                for (int digit = 0; digit < DigitCount; ++digit) {
                    const std::uint32_t own = placesOf(board, digit, band) & naked;
                    for (std::uint32_t rest = own; rest != 0; rest &= rest - 1) {
                        if (!placeDigit(
                                board, digit, band * BandCellCount + std::countr_zero(rest)))
                            return false;
                    }
                }
            }
            return true;
        }

        // Rules the digit out of the cells, marking its band when that changes anything.
        void ruleOutCells(BitBoard &board, int digit, int band, std::uint32_t cells)
        {
            std::uint32_t &places = placesOf(board, digit, band);
            if (places & cells) {
                places &= ~cells;
                board.changed |= 1u << (digit * BandCount + band);
            }
        }

        // The triads of one band, rows by boxes and then columns, where each digit
        // may stand and where it must.
        struct BandTriads
        {
            std::array<unsigned, DigitCount> across, down, acrossNeeded, downNeeded;
        };

        BandTriads triadsOf(const BitBoard &board, int band)
        {
            BandTriads triads;
            for (int digit = 0; digit < DigitCount; ++digit) {
                const unsigned pattern = bandPattern(placesOf(board, digit, band));
                const unsigned columns = columnsOf(placesOf(board, digit, band));
                const unsigned elsewhere = columnsOf(placesOf(board, digit, (band + 1) % BandCount))
                    | columnsOf(placesOf(board, digit, (band + 2) % BandCount));
                triads.across[digit] = pattern;
                triads.down[digit] = columns;
                // Its row's or its box's only triad; its box's only column, or its
                // column's only band.
                triads.acrossNeeded[digit]
                    = pattern & (SoleOfThree[pattern] | SoleOfThird[pattern]);
                triads.downNeeded[digit] = columns & (SoleOfThree[columns] | ~elsewhere);
            }
            return triads;
        }

        // Rules every digit but the three it needs out of a triad's three cells.
        void keepInTriad(BitBoard &board, int band, std::uint32_t cells,
            const std::array<unsigned, DigitCount> &needed, unsigned triad)
        {
            for (int digit = 0; digit < DigitCount; ++digit) {
                if (!(needed[digit] & triad))
                    ruleOutCells(board, digit, band, cells);
            }
        }

        // Three cells hold three digits: a triad (where a row or a column crosses
        // a box) that fewer than three digits may reach, or more than three must,
        // is a contradiction. One that exactly three may reach holds them, and
        // they leave the rest of its row or column and its box; one that exactly
        // three must reach holds no other. This finds at once what singles and
        // locked candidates leave to a long search: a few givens that crowd a
        // box's row or column.
        bool lockTriads(BitBoard &board, int band)
        {
            const BandTriads triads = triadsOf(board, band);
            // Per triad (nine bits, as the patterns have them), how many digits reach it.
            CountToFour across, down, acrossNeeded, downNeeded;
            for (int digit = 0; digit < DigitCount; ++digit) {
                across.add(triads.across[digit]);
                down.add(triads.down[digit]);
                acrossNeeded.add(triads.acrossNeeded[digit]);
                downNeeded.add(triads.downNeeded[digit]);
            }
            if ((across.thrice & down.thrice) != AllTriads || (acrossNeeded.more | downNeeded.more))
                return false;
            const std::uint32_t open = board.open[band];
            const unsigned openAcross = bandPattern(open), openDown = columnsOf(open);
            const unsigned fullAcross = across.exactlyThree() & openAcross;
            const unsigned fullDown = down.exactlyThree() & openDown;
            for (int digit = 0; digit < DigitCount; ++digit) {
                for (unsigned rest = triads.across[digit] & fullAcross; rest != 0;
                     rest &= rest - 1) {
                    const int triad = std::countr_zero(rest);
                    const std::uint32_t line = RowCells << triad / 3 * BoardSize;
                    const std::uint32_t square = 7u * ColumnCells << triad % 3 * BoxSize;
                    ruleOutCells(board, digit, band, line ^ square);
                }
                for (unsigned rest = triads.down[digit] & fullDown; rest != 0; rest &= rest - 1) {
                    const int col = std::countr_zero(rest);
                    const std::uint32_t line = ColumnCells << col;
                    const std::uint32_t square = 7u * ColumnCells << col / BoxSize * BoxSize;
                    ruleOutCells(board, digit, band, square & ~line);
                    ruleOutCells(board, digit, (band + 1) % BandCount, line);
                    ruleOutCells(board, digit, (band + 2) % BandCount, line);
                }
            }
            for (unsigned rest = acrossNeeded.exactlyThree() & openAcross; rest != 0;
                 rest &= rest - 1) {
                const int triad = std::countr_zero(rest);
                const std::uint32_t cells = 7u << (triad / 3 * BoardSize + triad % 3 * BoxSize);
                keepInTriad(board, band, cells, triads.acrossNeeded, 1u << triad);
            }
            for (unsigned rest = downNeeded.exactlyThree() & openDown; rest != 0;
                 rest &= rest - 1) {
                const int col = std::countr_zero(rest);
                keepInTriad(board, band, ColumnCells << col, triads.downNeeded, 1u << col);
            }
            return true;
        }

    } // namespace

    bool place(BitBoard &board, int digit, int cell)
    {
        const int band = cell / BandCellCount;
        claimCells(board, band, 1u << cell % BandCellCount, digit);
        return placeDigit(board, digit, cell);
    }

    bool propagate(BitBoard &board)
    {
        for (;;) {
            while (board.changed != 0) {
                const int digit = std::countr_zero(board.changed) / BandCount;
                if (!settleAndPlace(board, digit))
                    return false;
            }
            if (!placeNakedSingles(board))
                return false;
            if (board.changed == 0)
                return true;
        }
    }

    bool propagateWithTriads(BitBoard &board)
    {
        for (;;) {
            if (!propagate(board))
                return false;
            for (int band = 0; band < BandCount; ++band) {
                if (!lockTriads(board, band))
                    return false;
            }
            if (board.changed == 0)
                return true;
        }
    }

} // namespace SEARCH_ISA
} // namespace solver::bits
