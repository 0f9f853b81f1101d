#pragma once

#include "grid.h"
#include "rating.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace solver {

class Random;

// A minimal puzzle (no given can go without losing the only solution) that
// rates `level`; the same seed gives the same puzzle.
Grid generate(Level level, std::uint64_t seed);
// The same, given up (nothing) soon after `cancelled` is set: between one
// puzzle tried and the next, each of which takes a rating at most.
std::optional<Grid> generate(Level level, std::uint64_t seed, const std::atomic<bool> &cancelled);

// A minimal puzzle of any level: one random complete grid, givens removed
// in random order while the solution stays the only one.
Grid generateMinimal(std::uint64_t seed);
// The same with these cells emptied first, so that each is empty unless the only solution
// needs it: a whole row always is, each of its digits following from the rest of its column.
Grid generateMinimal(std::uint64_t seed, const std::vector<int> &emptiedFirst);

// Givens of `solution` removed in a random order while it stays the only solution.
Grid removeGivens(const Grid &solution, Random &random);

} // namespace solver
