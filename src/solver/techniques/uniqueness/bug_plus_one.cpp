#include "techniques/finders.h"
#include "techniques/group_places.h"
#include "techniques/units.h"

// BUG+1: a board where every empty cell holds two digits and each digit lies
// twice in each group (a bivalue universal grave) has two solutions or none, so
// in a puzzle with one solution the one cell of three digits breaks it.
namespace solver {

bool findBugPlusOne(const Grid &digits, const Candidates &marks, StepFound found)
{
    int odd = -1;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int count = digitCount(marks[cell]);
        if (digits[cell] != 0)
            continue;
        if (count == 3 && odd < 0)
            odd = cell;
        else if (count != 2)
            return true;
    }
    if (odd < 0)
        return true;
    // The digit the odd cell's row holds three times is the one that breaks the pattern.
    const int row = Units.ofCell[odd][0];
    for (int digit : digitsOf(marks[odd])) {
        if (placeCount(digitPlaces(marks, row, digit)) == 3)
            return found(Step {
                Technique::BugPlusOne, { odd }, { digit }, { row }, Placement { odd, digit }, {} });
    }
    return true;
}

} // namespace solver
