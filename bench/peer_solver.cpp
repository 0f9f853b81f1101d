/*
 * Wraps the tdoku solver behind three functions that compile either way, with HAVE_TDOKU choosing
 * at build time whether the peer is called.
 */
#include "peer_solver.h"

#include <cstddef>
#include <cstdint>

#ifdef HAVE_TDOKU
extern "C" std::size_t TdokuSolverDpllTriadSimd(const char *puzzle, std::size_t limit,
    std::uint32_t configuration, char *solution, std::size_t *guesses);
#endif

bool peerAtHand()
{
#ifdef HAVE_TDOKU
    return true;
#else
    return false;
#endif
}

std::string peerText(const solver::Grid &grid)
{
    return solver::textOf(grid);
}

int peerCount([[maybe_unused]] const std::string &text)
{
#ifdef HAVE_TDOKU
    char solution[solver::CellCount + 1];
    std::size_t guesses = 0;
    // Limit 2 stops the count at a second solution, enough to tell a unique puzzle from one with
    // several.
    return int(TdokuSolverDpllTriadSimd(text.c_str(), 2, 0, solution, &guesses));
#else
    return -1;
#endif
}
