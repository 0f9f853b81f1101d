#pragma once

#include "step.h"

#include <string>

// Pieces of a forcing step's sentence that its lines say too.
namespace solver {

// "r4c4 has no digit left", "box 5 has no place left for 3"
std::string contradictionText(const Contradiction &clash);
// "r5c5 is 3 or 7", "in column 9, 5 is in r1c9 or r4c9": the cases of a premise of two or more
std::string premiseText(const Step &step);
// "r2c8 is 4", "4 goes from r2c8"
std::string conclusionText(const Step &step);

} // namespace solver
