#pragma once

#include "ser/se_steps.h"

// Sudoku Explainer's chains, in its order, each kind tried only when the kinds
// before it find nothing: forcing chains of one kind of link, then of both;
// Nishio (one digit, dynamic); chains from every digit of a cell or place of a
// digit in a group, static, then dynamic. Of the kind that finds something, the
// easiest step (the shortest chain) is the one SE takes.
namespace solver::se {

std::optional<RatedStep> easiestChain(const Grid &digits, const Candidates &marks);

} // namespace solver::se
