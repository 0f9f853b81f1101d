#pragma once

#include "ser/se_steps.h"

// Sudoku Explainer's ladder up to its chains, in its order: the first step
// found is the one SE takes, and its difficulty the one SE counts.
namespace solver::se {

std::optional<RatedStep> easiestBeforeChains(const Grid &digits, const Candidates &marks);

// What SE would count for a step of our ladder in a position where SE's
// chains up to the dynamic ones find nothing.
double difficultyBeyondDynamicChains(const Step &step);

// SE's increase for a chain of `complexity` nodes: 0.1 for each threshold
// passed by the nodes beyond two, the thresholds growing by half and a third in turn.
double lengthIncrease(int complexity);

} // namespace solver::se
