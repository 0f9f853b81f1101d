#pragma once

#include "grid.h"
#include "rating.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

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
// The same with the cells of the complete grid that `emptiedFirst` picks, by the cell and its
// digit there, emptied first, so that each is empty unless the only solution needs it: a whole
// row always is, its digits following from their columns, and so is every place of a digit.
using EmptiedFirst = std::function<bool(int cell, int digit)>;
Grid generateMinimal(std::uint64_t seed, const EmptiedFirst &emptiedFirst);

// Givens of `solution` removed in a random order while it stays the only solution.
Grid removeGivens(const Grid &solution, Random &random);

} // namespace solver
