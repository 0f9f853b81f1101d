#pragma once

#include "grid.h"

#include <string>

// tdoku (github.com/t-dillon/tdoku), the fastest public solver, for the
// side-by-side: built from its own source with its own flags when bench/run
// finds that source outside the repository (TDOKU_DIR), else absent.
bool peerAtHand();

// A puzzle as the peer reads it: 81 characters, '.' for an empty cell.
std::string peerText(const solver::Grid &grid);

// The peer's count of solutions, stopping at the second: 0, 1 or 2 (-1 when absent).
int peerCount(const std::string &text);
