#pragma once

#include "grid.h"
#include "step.h"
#include "techniques/step_found.h"

// Alternating inference chains: from a digit in a cell, strong and weak
// links in turn, ending with a strong one; at least one of its two ends is
// true. Which links a search may use makes the technique.
namespace solver {

enum class ChainKind {
    SingleDigit, // one digit's places in groups: X-chain and its short forms
    Bivalue, // cells of two digits, joined by a shared digit: XY-chain
    RemotePair, // the same, every cell of the same two digits: remote pairs
    Any, // both kinds: an AIC
    Grouped, // both, and a digit's places in a box on one line as one node: a grouped AIC
};

// The chains of the kind, of at most `maxStrong` strong links, that strike a mark: the
// shortest of all first, then the others from each start (see finders.h).
bool findChain(const Candidates &marks, ChainKind kind, int maxStrong, StepFound found);

} // namespace solver
