#pragma once

#include "grid.h"
#include "technique.h"

#include <optional>
#include <vector>

namespace solver {

struct Placement
{
    int cell;
    int digit;
    bool operator==(const Placement &) const = default;
};

struct Elimination
{
    int cell;
    int digit;
    bool operator==(const Elimination &) const = default;
};

// A link between two nodes of a chain: strong, at least one of them is
// true (written =); weak, at most one of them is (written -).
enum class LinkKind { Strong, Weak };

// One node of a chain: the digit in one cell, or in any of a few cells of
// one group (a grouped node).
struct ChainNode
{
    std::vector<int> cells; // ascending
    int digit;
    bool operator==(const ChainNode &) const = default;
};

// Nodes joined by links: links[i] joins nodes[i] and nodes[i + 1].
struct Chain
{
    std::vector<ChainNode> nodes;
    std::vector<LinkKind> links;
    bool operator==(const Chain &) const = default;
};

enum class Clash { None, EmptyCell, NoPlace };

// Where a branch of a forcing chain or net runs into a contradiction: a
// cell with no digit left, or a group with no place left for a digit.
struct Contradiction
{
    Clash kind = Clash::None;
    int cell = 0; // EmptyCell
    int unit = 0; // NoPlace
    int digit = 0; // NoPlace
    bool operator==(const Contradiction &) const = default;
};

struct Deduction;

// One branch of a forcing chain or net: its assumption first, then what
// follows from it in turn, and where it ends if it ends in a contradiction.
struct Branch
{
    std::vector<Deduction> deductions;
    Contradiction contradiction = {};
    bool operator==(const Branch &) const;
};

// A digit that a branch places: the only digit left in its cell (unit -1)
// or the only place left for it in the group `unit`. With a proof, a digit
// struck instead: the branch that assumes it runs into a contradiction. With
// `lockedIn`, a digit locked instead: the group `unit` has it only in the
// cells `group` (ascending, `cell` the first), which all lie in the group
// `lockedIn` too, so it goes from the other cells of that group (a grouped node).
struct Deduction
{
    int cell;
    int digit;
    int unit = -1;
    std::vector<Branch> proof = {}; // none, or one
    int lockedIn = -1;
    std::vector<int> group = {};
    bool operator==(const Deduction &) const;
};

// Written out: clang 14, which builds the fuzzers, crashes on these two defaulted.
inline bool Branch::operator==(const Branch &other) const
{
    return deductions == other.deductions && contradiction == other.contradiction;
}

inline bool Deduction::operator==(const Deduction &other) const
{
    return cell == other.cell && digit == other.digit && unit == other.unit && proof == other.proof
        && lockedIn == other.lockedIn && group == other.group;
}

// One step of the logical solver: the cells and digits that form the
// pattern, the groups it lives in (see units.h), and what it yields.
struct Step
{
    Technique technique;
    // Ascending; for a wing the pivot, then the pincers; for a unique rectangle of type 2 to 6
    // the corners of only the pair, then the others (for type 3 then the subset's cells); for
    // a hidden one see explain/describe_uniqueness.cpp.
    std::vector<int> cells;
    // Ascending; for a wing x, y, z with pincers xz and yz; for almost locked sets the
    // restricted common digits (x, or x and y), then the digit z struck (a doubly linked
    // ALS-XZ has only its two); for a death blossom the stem's digits, then z; for a Sue de
    // Coq its digits, then again those that both sides hold; for a unique rectangle of type 3
    // the pair, then the subset's digits.
    std::vector<int> digits;
    std::vector<int> units;
    std::optional<Placement> placement;
    std::vector<Elimination> eliminations; // ordered by cell, then digit
    // For a chain its nodes and links; for a forcing chain or net one chain
    // a branch, from the branch's assumption to what it proves; for a colouring
    // the strong links of its clusters, each a chain of two nodes, colour A's (or C's) first.
    std::vector<Chain> chains = {};
    std::vector<Branch> branches = {}; // for a forcing chain or net
    // For almost locked sets their cells, each ascending: for an ALS-XY-wing the pivot last;
    // for a death blossom the petals of the stem's digits in turn, then the stem alone;
    // for a Sue de Coq the cells where the line meets the box, the line's side, the box's; for a
    // colouring the cells of each colour, A and B, then C and D of a second cluster.
    std::vector<std::vector<int>> sets = {};
    bool operator==(const Step &) const = default;
};

} // namespace solver
