#pragma once

#include "search/bit_board.h"

namespace solver {
class Random;
}

namespace solver::bits {
inline namespace SEARCH_ISA {

    // The board of a grid's givens, before any deduction; values outside 1..9 are empty.
    BitBoard bitBoardOf(const Grid &grid);

    // Counts the board's solutions up to limit; the first one found goes to
    // *first when asked for. With random, each guess is a digit drawn at random
    // (the first solution is then a random one); else the lowest digit.
    int searchSolutions(const BitBoard &board, int limit, Random *random, Grid *first);

} // namespace SEARCH_ISA
} // namespace solver::bits
