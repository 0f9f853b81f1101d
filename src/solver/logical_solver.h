#pragma once

#include "grid.h"
#include "step.h"

#include <optional>
#include <string>

namespace solver {

// The simplest step that applies to the position. Marks already ruled out
// by a placed digit in the same group count as off, so a hint never rests
// on a stale mark; an elimination removes at least one mark that is on.
// Techniques that rest on the puzzle having one solution (unique
// rectangles, BUG+1) are tried only when the caller knows it has. No
// technique harder than `hardest` is tried: a caller that wants no harder
// step is spared the search for one.
enum class Uniqueness { Unknown, Known };
std::optional<Step> nextStep(const Grid &digits, const Candidates &marks,
    Uniqueness uniqueness = Uniqueness::Unknown, Technique hardest = Technique::NestedForcingNet);

// Makes the step: a placement also strikes its digit from the peers' marks.
void apply(const Step &step, Grid &digits, Candidates &marks);

// One English sentence, cells named like r4c3.
std::string describe(const Step &step);

// For a chain, its links as solvers write them, "(5)r1c2=(5)r1c7-(5)r3c8 =>
// r1c1<>5", one chain a branch for a forcing chain or net; empty for other steps.
std::string notation(const Step &step);

// The technique and where to look, without the step: "Look for a hidden single in box 5".
std::string nudge(const Step &step);

} // namespace solver
