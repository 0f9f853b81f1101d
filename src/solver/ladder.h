#pragma once

#include "grid.h"
#include "step.h"

#include <optional>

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
    Uniqueness uniqueness = Uniqueness::Unknown, Technique hardest = hardestOf(Level::Extreme));

// Makes the step: a placement also strikes its digit from the peers' marks.
void apply(const Step &step, Grid &digits, Candidates &marks);

} // namespace solver
