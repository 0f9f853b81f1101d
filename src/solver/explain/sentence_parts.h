#pragma once

#include "grid.h"
#include "step.h"

#include <string>
#include <vector>

// Pieces of the sentences, shared by the techniques' descriptions.
namespace solver {

// "a", "a and b", "a, b and c"
std::string joinWithAnd(const std::vector<std::string> &items);
// "a", "a or b", "a, b or c"
std::string joinWithOr(const std::vector<std::string> &items);
// "a, b, c"
std::string joinWithCommas(const std::vector<std::string> &items);
std::vector<std::string> cellNames(const std::vector<int> &cells);
// "r1c2", or for a grouped node in one row "r1c23", in one column "r12c3".
std::string nodeCellsText(const std::vector<int> &cells);
std::vector<std::string> digitNames(const std::vector<int> &digits);
// "r1c7, r1c9": the cells of the step's eliminations, in their order.
std::string eliminatedCells(const Step &step);
// "3 goes from r1c5, r5c1; 7 goes from r1c5"
std::string eliminationsByDigit(const Step &step);
// "r1c7: 3, 8; r1c9: 8"
std::string eliminationsByCell(const std::vector<Elimination> &eliminations);

} // namespace solver
