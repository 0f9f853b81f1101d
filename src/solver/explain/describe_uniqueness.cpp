#include "explain/family_sentences.h"
#include "explain/sentence_parts.h"
#include "explain/unit_name.h"
#include "techniques/units.h"
#include "translation.h"

// The sentences of what only a puzzle with one solution rules out: unique
// rectangles and BUG+1. Beside type 1 the step's cells are the floor, then the
// roof (for a hidden one: the corner of only the pair, its two neighbours, the
// opposite corner).
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    std::string cellsAnd(const Step &step, std::size_t first, std::size_t count)
    {
        return joinWithAnd(cellNames(
            { step.cells.begin() + long(first), step.cells.begin() + long(first + count) }));
    }

    std::string otherOfPair(const Step &step, int digit)
    {
        return std::to_string(step.digits[0] == digit ? step.digits[1] : step.digits[0]);
    }

} // namespace

std::string describeRectangleType(const Step &step)
{
    const std::string pair = joinWithAnd(digitNames(step.digits));
    const std::string b = std::to_string(step.eliminations.front().digit);
    const std::string a = otherOfPair(step, step.eliminations.front().digit);
    if (step.technique == Technique::UniqueRectangleType2)
        return fill(translate("Step",
                        "%1 hold only %2, and %3 hold only %4; were neither %5, the four cells "
                        "could swap %2 and the puzzle would have two solutions, so one of them is "
                        "%5, and %5 goes from %6"),
            { cellsAnd(step, 0, 2), pair, cellsAnd(step, 2, 2),
                joinWithAnd({ std::to_string(step.digits[0]), std::to_string(step.digits[1]), b }),
                b, eliminatedCells(step) });
    if (step.technique == Technique::UniqueRectangleType4)
        return fill(translate("Step",
                        "%1 hold only %2, and %3, %4 fits only in %5; were one of these %6, the "
                        "other would be %4 and the four cells could swap them, so the puzzle "
                        "would have two solutions, and %6 goes from %7"),
            { cellsAnd(step, 0, 2), pair, unitName(step.units[0], UnitForm::WithIn), a,
                cellsAnd(step, 2, 2), b, eliminatedCells(step) });
    const std::string corner = cellName(step.cells[0]), opposite = cellName(step.cells[3]);
    // Nine places are as many as a pattern holds: the sentence is made in two.
    const std::string places
        = fill(translate("Step",
                   "%1 holds only %2, and %3 fits only in %4 and %5 %6 and only in %7 and %5 %8"),
            { corner, pair, a, cellsAnd(step, 1, 1), opposite,
                unitName(step.units[0], UnitForm::WithIn), cellsAnd(step, 2, 1),
                unitName(step.units[1], UnitForm::WithIn) });
    return fill(translate("Step",
                    "%1; were %2 %3, %4 would be %5, %6 %3, and the four cells could swap them, "
                    "so the puzzle would have two solutions, and %3 goes from %2"),
        { places, opposite, b, cellsAnd(step, 1, 2), a, corner });
}

std::string describeUniqueness(const Step &step)
{
    using translation::fill;
    using translation::translate;
    const std::string pair = joinWithAnd(digitNames(step.digits));
    if (step.technique == Technique::BugPlusOne)
        return fill(translate("Step",
                        "every empty cell but %1 holds two digits; were it not %2, the one of its "
                        "digits that %3 holds three times, each digit would lie twice in each "
                        "group and the puzzle would not have one solution, so %1 is %2"),
            { cellName(step.cells.front()), std::to_string(step.digits.front()),
                unitName(step.units.front()) });
    const int fourth = step.eliminations.front().cell;
    std::vector<int> others;
    for (int cell : step.cells) {
        if (cell != fourth)
            others.push_back(cell);
    }
    return fill(translate("Step",
                    "%1 hold only %2; were %3 %4 too, the four cells could swap them and the "
                    "puzzle would have two solutions, so %2 go from %3"),
        { joinWithAnd(cellNames(others)), pair, cellName(fourth),
            joinWithOr(digitNames(step.digits)) });
}

} // namespace solver
