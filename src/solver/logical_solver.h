#pragma once

#include "grid.h"
#include "step.h"

#include <optional>
#include <string>

namespace solver {

// The simplest step that applies to the position. Marks already ruled out
// by a placed digit in the same group count as off, so a hint never rests
// on a stale mark; an elimination removes at least one mark that is on.
std::optional<Step> nextStep(const Grid &digits, const Candidates &marks);

// Makes the step: a placement also strikes its digit from the peers' marks.
void apply(const Step &step, Grid &digits, Candidates &marks);

// One English sentence, cells named like r4c3.
std::string describe(const Step &step);

} // namespace solver
