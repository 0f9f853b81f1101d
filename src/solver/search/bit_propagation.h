#pragma once

#include "search/bit_board.h"

// The deductions the bit-board search makes before it guesses.
namespace solver::bits {
inline namespace SEARCH_ISA {

    // Puts the digit (from 0) in the open cell: the cell loses its other digits,
    // its row, box and column lose this one. False when it no longer fits.
    bool place(BitBoard &board, int digit, int cell);

    // Settles every digit whose places changed (each row, column and box holds it
    // once, in a band and in a stack, which gives the hidden singles, pointing and
    // claiming), places the singles that follow, and repeats until nothing more
    // does. False on a contradiction.
    bool propagate(BitBoard &board);

    // The same, and between rounds the triads: where a row or a column crosses a
    // box, three cells hold exactly three digits. They see at once what a few
    // givens crowded into a corner of a sparse grid rule out, but cost more than
    // they save on a puzzle.
    bool propagateWithTriads(BitBoard &board);

} // namespace SEARCH_ISA
} // namespace solver::bits
