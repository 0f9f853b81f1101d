#pragma once

#include "grid.h"
#include "ladder.h"
#include "step.h"

#include <chrono>
#include <cstddef>
#include <vector>

namespace solver {

// Every step available in a position: the steps of every technique of the
// ladder, grouped by technique, simplest first, each technique's in the order
// its finder finds them (the first is the one a hint of it gives). No two
// have the same technique and yield the same. Forcing chains and nets can
// be thousands: only the first few are listed, within a time.
struct EveryStep
{
    std::vector<Step> steps;
    bool forcingCut = false; // more forcing chains or nets may exist than listed
};

struct ForcingBound
{
    std::size_t steps = 40;
    std::chrono::milliseconds time { 60 };
};

EveryStep everyStep(const Grid &digits, const Candidates &marks,
    Uniqueness uniqueness = Uniqueness::Unknown, ForcingBound bound = {});

} // namespace solver
