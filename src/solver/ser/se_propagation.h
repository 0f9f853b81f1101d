#pragma once

#include "grid.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// What follows from assuming marks true or false, as Sudoku Explainer's chains
// follow it: a mark on strikes its digit from the peers (and, with cell links,
// the cell's other digits); a mark off puts on the last digit of a cell or the
// last place of a digit in a group. Static, the cells and places counted are
// the position's; dynamic, they lose what the assumption has struck so far.
namespace solver::se {

// A mark assumed or implied: on (true) or off (false).
constexpr int potentialOf(int cell, int digit, bool on)
{
    return (cell * 10 + digit) * 2 + (on ? 1 : 0);
}
constexpr int cellOfPotential(int potential)
{
    return potential / 20;
}
constexpr int digitOfPotential(int potential)
{
    return potential / 2 % 10;
}
constexpr bool isOn(int potential)
{
    return potential % 2 == 1;
}
constexpr int conjugate(int potential)
{
    return potential ^ 1;
}
inline constexpr int PotentialCount = CellCount * 20;

struct Links
{
    bool cells = true; // bivalue cells and a cell's other digits (SE's Y-links)
    bool groups = true; // a digit's last place in a group (SE's X-links)
    bool dynamic = false;
    // SE's forcing chains of one kind go on past a clash, looking only for
    // the assumption's own opposite; its other chains stop there.
    bool untilContradiction = true;
};

// The marks implied, each with the marks that imply it, in the order found.
class Implications
{
public:
    bool has(int potential) const { return first_[potential] >= 0; }
    const std::vector<int> &found() const { return found_; }
    // The marks it rests on, itself included, as SE counts a chain's length.
    int ancestorCount(int potential) const;
    void add(int potential, const int *parents, int count);

private:
    // parents_[first_[p]] .. parents_[first_[p] + count_[p]]; first_ -1 for a mark not implied.
    // Short: a mark rests on ten marks at most, so on 16,200 in all, and the
    // many propagations a position keeps stay small.
    std::vector<std::int16_t> first_ = std::vector<std::int16_t>(PotentialCount, -1);
    std::vector<std::uint8_t> count_ = std::vector<std::uint8_t>(PotentialCount);
    std::vector<std::int16_t> parents_;
    std::vector<int> found_;
};

struct Propagation
{
    Implications implied;
    std::optional<std::pair<int, int>> contradiction; // the same mark on and off
};

// What one mark implies at once, the position as it is (SE's static links).
std::vector<int> impliedAtOnce(const Candidates &marks, int potential, Links links);

// Everything that follows from `start`, until a contradiction.
Propagation propagate(const Candidates &marks, int start, Links links);

} // namespace solver::se
