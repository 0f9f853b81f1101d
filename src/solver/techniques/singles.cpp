/*
 * Finds placements: a group with one empty cell left, a digit with one place in a group, and a
 * cell with one mark. Each finder scans, hands each placement to found, and returns false as soon
 * as found asks it to stop.
 */
#include "techniques/finders.h"
#include "techniques/group_places.h"
#include "techniques/units.h"

namespace solver {
namespace {

    Step placementStep(Technique technique, int cell, int digit, std::vector<int> units)
    {
        return Step { technique, { cell }, { digit }, std::move(units), Placement { cell, digit },
            {} };
    }

} // namespace

DigitSet placedIn(const Grid &digits, int unit)
{
    DigitSet placed = 0;
    for (int cell : Units.cells[unit])
        placed |= digits[cell] != 0 ? digitBit(digits[cell]) : 0;
    return placed;
}

bool findFullHouse(const Grid &digits, const Candidates &marks, StepFound found)
{
    for (int unit : ScanOrder) {
        int empty = -1, emptyCount = 0;
        for (int cell : Units.cells[unit]) {
            if (digits[cell] == 0) {
                empty = cell;
                ++emptyCount;
            }
        }
        const DigitSet missing = AllDigits & ~placedIn(digits, unit);
        // The step needs one empty cell and one missing digit, and that cell must still hold the
        // digit as a mark.
        if (emptyCount == 1 && digitCount(missing) == 1 && (marks[empty] & missing)
            && !found(placementStep(Technique::FullHouse, empty, firstDigit(missing), { unit })))
            return false;
    }
    return true;
}

bool findHiddenSingle(const Grid &digits, const Candidates &marks, StepFound found)
{
    for (int unit : ScanOrder) {
        const DigitSet placed = placedIn(digits, unit);
        for (int digit = 1; digit <= DigitCount; ++digit) {
            // A digit already placed in the group is skipped, so an empty digitCells result is
            // never looked at.
            if (placed & digitBit(digit))
                continue;
            const GroupCells places = digitCells(marks, unit, digit);
            if (places.size() == 1
                && !found(placementStep(Technique::HiddenSingle, places.front(), digit, { unit })))
                return false;
        }
    }
    return true;
}

bool findNakedSingle(const Grid &digits, const Candidates &marks, StepFound found)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        // A filled cell is skipped even if its marks are not empty.
        if (digits[cell] == 0 && digitCount(marks[cell]) == 1
            && !found(placementStep(Technique::NakedSingle, cell, firstDigit(marks[cell]), {})))
            return false;
    }
    return true;
}

} // namespace solver
