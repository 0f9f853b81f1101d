#pragma once

#include "grid.h"
#include "step.h"

#include <optional>

// The steps of Sudoku Explainer's ladder up to its chains, each found as SE
// finds it (its conditions, not only ours) and given SE's difficulty.
namespace solver::se {

// A step SE would take, with its difficulty: what it places or strikes.
struct RatedStep
{
    double difficulty;
    Step step;
};

// Each gets the digits and the marks (none on filled cells, none ruled out by a digit).
// The last empty cell of a group, or a digit with one place left in a group.
std::optional<RatedStep> findSingle(const Grid &digits, const Candidates &marks);
std::optional<RatedStep> findNakedSingle(const Grid &digits, const Candidates &marks);
// Pointing or claiming that leaves a digit one place in another group.
std::optional<RatedStep> findDirectLocking(const Grid &digits, const Candidates &marks);
// A hidden pair or triple (size 2, 3) that leaves another digit one place in its group.
std::optional<RatedStep> findDirectHiddenSet(const Grid &digits, const Candidates &marks, int size);
std::optional<RatedStep> findLocking(const Grid &digits, const Candidates &marks);
std::optional<RatedStep> findNakedSet(const Grid &digits, const Candidates &marks, int size);
std::optional<RatedStep> findHiddenSet(const Grid &digits, const Candidates &marks, int size);
std::optional<RatedStep> findFish(const Grid &digits, const Candidates &marks, int size);
// Two cells whose pairs of digits the bivalue cells seeing both rule out, in part.
std::optional<RatedStep> findAlignedPairExclusion(const Grid &digits, const Candidates &marks);

// The places of a digit in a group (see techniques/units.h), bit k for its k-th cell.
unsigned placesIn(const Candidates &marks, int unit, int digit);
int emptyCellsIn(const Grid &digits, int unit);

} // namespace solver::se
