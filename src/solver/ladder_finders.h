#pragma once

#include "grid.h"
#include "ladder.h"
#include "techniques/step_found.h"

// The ladder's finders, for the parts of the engine that ask them for more
// than the first step: one per family, at the family's first row.
namespace solver {

using Finder = bool (*)(const Grid &, const Candidates &, StepFound);

// The finder tried at the technique's row: its family's, at the family's
// first row, else none (the family was tried already).
Finder familyFinderAt(Technique technique);

// Whether a caller that knows this of the puzzle may try the technique.
bool mayTry(Technique technique, Uniqueness uniqueness);

// The marks with every digit placed in a peer struck off, none on filled cells.
Candidates liveMarks(const Grid &digits, const Candidates &marks);

} // namespace solver
