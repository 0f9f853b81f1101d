#pragma once

#include "grid.h"

#include <string>

// A reader of the chain notation that knows only the text and the position:
// it parses the links and checks each on the position's marks by its own
// rules of rows, columns and boxes, never with the engine's code.
//
// A chain: "(5)r1c2=(5)r1c7-(5)r3c8=(5)r3c1 => r1c1<>5", strong links (=)
// where one of two nodes must be true (a cell's only two digits, a digit's
// only two places, or groups of them, in one row, column or box), weak links
// (-) where at most one can be (one cell, or one digit in cells that all see
// each other); the first and every other link strong, so one of the ends is
// true and what sees both goes (for a loop, whose ends are one node, what
// sees both nodes of any link).
//
// A forcing step: its branches apart by "; ", each the runs of links it
// follows apart by ", " from its assumption: a weak link from a node known
// true makes the next false, a strong link from a node known false makes the
// next true (at least one of its marks, for a grouped node), a nested proof
// "{...}" is a branch of its own that refutes its assumption. Each branch
// ends in a contradiction (a cell, or a digit in a group, with every mark
// false; two true nodes that exclude each other; a grouped node true with
// every mark of it false) or
// shows the verdict; the assumptions cover a cell's marks or a digit's places
// in a group, or one assumption refuted.
namespace notation_reader {

enum class Kind { Chain, Forcing };

// Empty when the text is a valid chain or forcing step on the position, else
// what is wrong with it.
std::string problemsOf(const std::string &text, Kind kind, const solver::Grid &digits,
    const solver::Candidates &marks);

} // namespace notation_reader
