#pragma once

#include "grid.h"

#include <optional>
#include <vector>

namespace solver {

// In order of difficulty: the logical solver tries them in this order.
enum class Technique {
    FullHouse,
    HiddenSingle,
    NakedSingle,
    Pointing,
    Claiming,
    NakedPair,
    HiddenPair,
    NakedTriple,
    HiddenTriple,
    NakedQuad,
    HiddenQuad,
    XWing,
    Swordfish,
    XyWing,
    XyzWing,
};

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

// One step of the logical solver: the cells and digits that form the
// pattern, the groups it lives in (see units.h), and what it yields.
struct Step
{
    Technique technique;
    std::vector<int> cells; // ascending; for a wing the pivot, then the pincers
    std::vector<int> digits; // ascending; for a wing x, y, z with pincers xz and yz
    std::vector<int> units;
    std::optional<Placement> placement;
    std::vector<Elimination> eliminations; // ordered by cell, then digit
    bool operator==(const Step &) const = default;
};

} // namespace solver
