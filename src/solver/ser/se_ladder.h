#pragma once

#include "ser/se_steps.h"

// Sudoku Explainer's ladder up to its chains, in its order: the first step
// found is the one SE takes, and its difficulty the one SE counts.
namespace solver::se {

std::optional<RatedStep> easiestBeforeChains(const Grid &digits, const Candidates &marks);

// What SE would count for a step of our ladder that SE finds only as a chain
// (or, for the few that SE knows by name, as that technique).
double difficultyOf(const Step &step);

// SE's increase for a chain of `complexity` nodes: 0.1 for each threshold
// passed by the nodes beyond two, the thresholds growing by half and a third in turn.
double lengthIncrease(int complexity);

} // namespace solver::se
