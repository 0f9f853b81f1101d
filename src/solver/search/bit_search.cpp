#include "search/bit_search.h"

#include "search/band_tables.h"
#include "search/bit_propagation.h"
#include "search/random.h"
#include "search/search_builds.h"

#include <array>
#include <bit>

namespace solver::bits {
inline namespace SEARCH_ISA {
    namespace {

        struct Guess
        {
            int cell;
            int digit;
        };

        // The digits that may go in a cell, as a set of bits from 0.
        unsigned digitsAt(const BitBoard &board, int cell)
        {
            const int band = cell / BandCellCount;
            unsigned digits = 0;
#pragma GCC unroll 9
            for (int digit = 0; digit < DigitCount; ++digit)
                digits |= (placesOf(board, digit, band) >> cell % BandCellCount & 1) << digit;
            return digits;
        }

        // Without a popcount instruction (the baseline x86-64 set has none): adds
        // pairs, then nibbles, then bytes.
        int bitCount(std::uint32_t bits)
        {
#ifdef __POPCNT__
            return std::popcount(bits);
#else
            bits -= bits >> 1 & 0x55555555;
            bits = (bits & 0x33333333) + (bits >> 2 & 0x33333333);
            bits = (bits + (bits >> 4)) & 0x0F0F0F0F;
            return int(bits * 0x01010101 >> 24);
#endif
        }

        // The open cells among the cell's twenty peers.
        int openPeers(const BitBoard &board, int band, int bit)
        {
            const std::uint32_t column = ColumnCells << bit % BoardSize;
            const std::uint32_t aboveAndBelow = (board.open[(band + 1) % BandCount] & column)
                | (board.open[(band + 2) % BandCount] & column) << 1;
            return bitCount(board.open[band] & RowAndBoxPeers[bit]) + bitCount(aboveAndBelow);
        }

        // A set of cells, one word per band.
        using BandCells = std::array<std::uint32_t, BandCount>;

        // The open cells with the fewest digits, and how many that is.
        struct Fewest
        {
            BandCells cells;
            int digits;
        };

        // The fewest when every open cell has at least four digits: rare on a
        // puzzle, but on a sparse grid the difference between four digits beside
        // the givens and nine in an empty corner is what keeps a search that must
        // prove there is no solution from exploring the corner.
        Fewest fewestOfMany(const BitBoard &board)
        {
            std::array<BandCells, DigitCount + 1> atLeast {}; // atLeast[k]: k digits or more
            for (int band = 0; band < BandCount; ++band) {
                for (int digit = 0; digit < DigitCount; ++digit) {
                    const std::uint32_t places = placesOf(board, digit, band);
                    for (int k = digit + 1; k > 1; --k)
                        atLeast[k][band] |= atLeast[k - 1][band] & places;
                    atLeast[1][band] |= places;
                }
            }
            for (int k = 4;; ++k) {
                BandCells exactly {};
                for (int band = 0; band < BandCount; ++band)
                    exactly[band] = board.open[band] & atLeast[k][band]
                        & (k < DigitCount ? ~atLeast[k + 1][band] : AllBandCells);
                if ((exactly[0] | exactly[1] | exactly[2]) != 0 || k == DigitCount)
                    return { exactly, k };
            }
        }

        // Two or three digits counted with a few word operations, else fewestOfMany.
        Fewest fewestDigits(const BitBoard &board)
        {
            BandCells two {}, three {};
            for (int band = 0; band < BandCount; ++band) {
                CountToFour digits;
#pragma GCC unroll 9
                for (int digit = 0; digit < DigitCount; ++digit)
                    digits.add(placesOf(board, digit, band));
                two[band] = board.open[band] & digits.exactlyTwo();
                three[band] = board.open[band] & digits.exactlyThree();
            }
            if ((two[0] | two[1] | two[2]) != 0)
                return { two, 2 };
            if ((three[0] | three[1] | three[2]) != 0)
                return { three, 3 };
            return fewestOfMany(board);
        }

        // How many of its digits the cell's open peers hold: what its guess, right
        // or wrong, takes from them.
        int reach(const BitBoard &board, int cell)
        {
            const int band = cell / BandCellCount, bit = cell % BandCellCount;
            const int below = (band + 1) % BandCount, above = (band + 2) % BandCount;
            const std::uint32_t column = ColumnCells << bit % BoardSize;
            int count = 0;
#pragma GCC unroll 9
            for (int digit = 0; digit < DigitCount; ++digit) {
                const std::uint32_t places = placesOf(board, digit, band);
                if (!(places >> bit & 1))
                    continue;
                const std::uint32_t aboveAndBelow
                    = (placesOf(board, digit, below) & board.open[below] & column)
                    | (placesOf(board, digit, above) & board.open[above] & column) << 1;
                count += bitCount(places & board.open[band] & RowAndBoxPeers[bit])
                    + bitCount(aboveAndBelow);
            }
            return count;
        }

        // Of the cells, the one with the most open peers: its guess, right or
        // wrong, settles the most. Of equals the first, or, when `byReach`, the one
        // with the most reach, and of those the first.
        int mostConnected(const BitBoard &board, const BandCells &cells, bool byReach)
        {
            int best = -1, bestPeers = -1, bestReach = -1; // reach counted for ties only
            for (int band = 0; band < BandCount; ++band) {
                for (std::uint32_t rest = cells[band]; rest != 0; rest &= rest - 1) {
                    const int cell = band * BandCellCount + std::countr_zero(rest);
                    const int peers = openPeers(board, band, cell % BandCellCount);
                    if (peers < bestPeers || (peers == bestPeers && !byReach))
                        continue;
                    if (peers == bestPeers) {
                        if (bestReach < 0)
                            bestReach = reach(board, best);
                        const int cellReach = reach(board, cell);
                        if (cellReach <= bestReach)
                            continue;
                        bestReach = cellReach;
                    } else {
                        bestReach = -1;
                    }
                    best = cell;
                    bestPeers = peers;
                }
            }
            return best;
        }

        // The first place of the digit where it has two left in a row, a box or a
        // column, or -1.
        int firstOfTwoPlaces(const BitBoard &board, int digit)
        {
            BandCells places;
            for (int band = 0; band < BandCount; ++band) {
                places[band] = placesOf(board, digit, band) & board.open[band];
                for (int third = 0; third < BoxSize; ++third) {
                    const std::uint32_t row = places[band] & RowCells << third * BoardSize;
                    const std::uint32_t box = places[band] & 7u * ColumnCells << third * BoxSize;
                    if (bitCount(row) == 2)
                        return band * BandCellCount + std::countr_zero(row);
                    if (bitCount(box) == 2)
                        return band * BandCellCount + std::countr_zero(box);
                }
            }
            for (int col = 0; col < BoardSize; ++col) {
                const std::uint32_t column = ColumnCells << col;
                if (bitCount(places[0] & column) + bitCount(places[1] & column)
                        + bitCount(places[2] & column)
                    != 2)
                    continue;
                int band = 0;
                while ((places[band] & column) == 0)
                    ++band;
                return band * BandCellCount + std::countr_zero(places[band] & column);
            }
            return -1;
        }

        // A cell with two digits where there is one. Else a cell with the fewest
        // digits; or, for a search that is struggling, a digit with two places left
        // in a group, where there is one: as good as a cell with two digits, since
        // ruling the digit out of one place puts it in the other. Of a cell its
        // lowest digit, or, drawing a grid at random, one drawn at random.
        Guess chooseGuess(const BitBoard &board, bool struggling, Random *random)
        {
            const Fewest fewest = fewestDigits(board);
            if (fewest.digits > 2 && struggling) {
                for (int digit = 0; digit < DigitCount; ++digit) {
                    const int cell = firstOfTwoPlaces(board, digit);
                    if (cell >= 0)
                        return { cell, digit };
                }
            }
            // Drawing a grid at random, where nearly every cell ties at first, the
            // reach would cost more than it saves.
            const int cell = mostConnected(board, fewest.cells, random == nullptr);
            unsigned digits = digitsAt(board, cell);
            if (random != nullptr) {
                for (int skip = random->below(bitCount(digits)); skip > 0; --skip)
                    digits &= digits - 1;
            }
            return { cell, std::countr_zero(digits) };
        }

        // The hardest published puzzles take at most a thousand positions or so. A
        // search that takes more is struggling, most likely to prove that a sparse
        // grid has no solution, and starts over in another way: it also uses the
        // triads, which see at once what a few givens crowded together rule out,
        // and guesses on a digit's two places before a cell's three digits. On a
        // puzzle both cost more than they save.
        constexpr int PositionsOfAPuzzle = 2000;

        class Search
        {
        public:
            Search(int limit, bool struggling, Random *random, Grid *first)
                : limit_(limit)
                , struggling_(struggling)
                , random_(random)
                , first_(first)
            { }

            // The guess is taken on a copy, then ruled out here, until one fails.
            void run(BitBoard board)
            {
                for (;;) {
                    if (!struggling_ && ++positions_ > PositionsOfAPuzzle) {
                        givenUp_ = true;
                        return;
                    }
                    if (!(struggling_ ? propagateWithTriads(board) : propagate(board)))
                        return;
                    if ((board.open[0] | board.open[1] | board.open[2]) == 0) {
                        if (found_++ == 0 && first_ != nullptr)
                            *first_ = solvedGridOf(board);
                        return;
                    }
                    const Guess guess = chooseGuess(board, struggling_, random_);
                    BitBoard taken = board;
                    if (place(taken, guess.digit, guess.cell))
                        run(taken);
                    if (found_ >= limit_ || givenUp_)
                        return;
                    ruleOut(board, guess.cell, guess.digit);
                }
            }

            int found() const { return found_; }
            bool givenUp() const { return givenUp_; }

        private:
            int limit_;
            bool struggling_;
            Random *random_;
            Grid *first_;
            int found_ = 0;
            int positions_ = 0;
            bool givenUp_ = false;
        };

    } // namespace

    BitBoard bitBoardOf(const Grid &grid)
    {
        BitBoard board = emptyBitBoard();
        for (int cell = 0; cell < CellCount; ++cell) {
            if (grid[cell] >= 1 && grid[cell] <= DigitCount)
                keepOnly(board, cell, grid[cell] - 1);
        }
        return board;
    }

    Grid solvedGridOf(const BitBoard &board)
    {
        Grid grid {};
        for (int digit = 0; digit < DigitCount; ++digit)
            for (int band = 0; band < BandCount; ++band)
                for (std::uint32_t rest = placesOf(board, digit, band); rest != 0; rest &= rest - 1)
                    grid[band * BandCellCount + std::countr_zero(rest)] = std::uint8_t(digit + 1);
        return grid;
    }

    int searchSolutions(const BitBoard &board, int limit, Random *random, Grid *first)
    {
        Search search(limit, false, random, first);
        search.run(board);
        if (!search.givenUp())
            return search.found();
        Search over(limit, true, random, first);
        over.run(board);
        return over.found();
    }

    namespace {

        int countUpTo(const Grid &grid, int limit, Random *random, Grid *first)
        {
            return searchSolutions(bitBoardOf(grid), limit, random, first);
        }

        bool solvableWithout(const Grid &grid, int cell, int digit)
        {
            BitBoard board = bitBoardOf(grid);
            ruleOut(board, cell, digit - 1);
            return searchSolutions(board, 1, nullptr, nullptr) == 1;
        }

        bool settles(const Grid &grid)
        {
            BitBoard board = bitBoardOf(grid);
            return propagate(board) && (board.open[0] | board.open[1] | board.open[2]) == 0;
        }

    } // namespace

    extern const SearchBuild Build; // named in search_builds.h
    const SearchBuild Build { &countUpTo, &solvableWithout, &settles };

} // namespace SEARCH_ISA
} // namespace solver::bits
