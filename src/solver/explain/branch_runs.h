#pragma once

#include "explanation.h"
#include "grid.h"
#include "step.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A branch of a forcing chain or net as a reader follows it on the marks of
// the position: runs of links, each from a node known true (the assumption,
// a digit the branch placed) or known false (a mark it struck), weak links
// striking marks and strong links placing digits; where a digit needs
// several marks struck, each comes by a run of its own and a run from all of
// them together (several digits of one cell, or places of one digit in one
// group) gives it. A nested proof strikes its mark in a run of its own.
namespace solver {

// A run, or a nested proof: the branch that strikes its first deduction's
// mark, with its own items, read on the marks as the outer branch had them.
struct BranchItem
{
    Run run;
    const Branch *nested = nullptr;
    std::vector<BranchItem> inner = {};
};

// What the branch has shown so far on the marks of the position.
struct BranchState
{
    Candidates marks {}; // of the position, as the finders saw them
    std::array<std::array<std::int16_t, DigitCount + 1>, CellCount> struckBy {};
    std::vector<RunNode> facts; // by fact: the digit placed, or the mark struck by a proof
    std::vector<bool> placed; // by fact
};

// The marks of the position as the finders see them: none on a filled
// cell, none of a digit placed among the cell's peers.
Candidates liveMarksOf(const Grid &digits, const Candidates &marks);

// A state with nothing shown yet.
BranchState startState(const Candidates &live);

// The branch's items, in order, ending in its contradiction or, if it has
// none, in the run that strikes the verdict's mark when it strikes one; the
// state ends as the branch leaves it.
std::vector<BranchItem> itemsOf(
    const Branch &branch, BranchState &state, const std::optional<Elimination> &verdict);

} // namespace solver
