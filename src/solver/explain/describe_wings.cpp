#include "explain/family_sentences.h"
#include "explain/sentence_parts.h"
#include "translation.h"

#include <algorithm>

// The sentences of the wings: a pivot and the pincers that see it.
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    // "r5c1 (1, 3)"
    std::string cellWithMarks(int cell, std::vector<int> digits)
    {
        std::sort(digits.begin(), digits.end());
        return cellName(cell) + " (" + joinWithCommas(digitNames(digits)) + ")";
    }

} // namespace

// The pivot is x or y (or z too, for an XYZ-wing), so one of the cells is z.
std::string describeWing(const Step &step)
{
    const int x = step.digits[0], y = step.digits[1], z = step.digits[2];
    const std::string first = cellWithMarks(step.cells[1], { x, z });
    const std::string second = cellWithMarks(step.cells[2], { y, z });
    if (step.technique == Technique::XyWing)
        return fill(translate("Step", "as %1 is %2 or %3, %4 or %5 is %6, so %6 goes from %7"),
            { cellName(step.cells[0]), std::to_string(std::min(x, y)),
                std::to_string(std::max(x, y)), first, second, std::to_string(z),
                eliminatedCells(step) });
    return fill(translate("Step", "one of %1, %2 or %3 is %4, so %4 goes from %5"),
        { cellWithMarks(step.cells[0], { x, y, z }), first, second, std::to_string(z),
            eliminatedCells(step) });
}

std::string describeWxyzWing(const Step &step)
{
    return translation::fill(translation::translate("Step",
                                 "%1 hold only %2, and each digit but %3 lies only in cells that "
                                 "see each other, so one of them is %3, and %3 goes from %4"),
        { joinWithAnd(cellNames(step.cells)), joinWithAnd(digitNames(step.digits)),
            std::to_string(step.eliminations.front().digit), eliminatedCells(step) });
}

} // namespace solver
