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
// Its tables come from the thread's spares and go back there, cleared: a
// position is propagated thousands of times, each over all 1,620 marks, and
// most propagations are short.
class Implications
{
public:
    Implications();
    ~Implications();
    Implications(Implications &&other) noexcept;
    Implications &operator=(Implications &&other) noexcept;
    Implications(const Implications &) = delete;
    Implications &operator=(const Implications &) = delete;

    bool has(int potential) const { return tables_.first[potential] >= 0; }
    const std::vector<int> &found() const { return tables_.found; }
    // The marks it rests on, itself included, as SE counts a chain's length.
    int ancestorCount(int potential) const;
    void add(int potential, const int *parents, int count);

    struct Tables
    {
        // parents[first[p]] .. parents[first[p] + count[p]]; first -1 for a mark not implied.
        // Short: a mark rests on ten marks at most, so on 16,200 in all.
        std::vector<std::int16_t> first;
        std::vector<std::uint8_t> count;
        std::vector<std::int16_t> parents;
        std::vector<int> found;
    };

private:
    void release();

    Tables tables_;
};

struct Propagation
{
    Implications implied;
    std::optional<std::pair<int, int>> contradiction; // the same mark on and off
};

// What one mark implies at once, the position as it is (SE's static links); the
// list is the thread's, kept until the thread asks of another position.
const std::vector<int> &impliedAtOnce(const Candidates &marks, int potential, Links links);

// Everything that follows from `start`, until a contradiction.
Propagation propagate(const Candidates &marks, int start, Links links);

} // namespace solver::se
