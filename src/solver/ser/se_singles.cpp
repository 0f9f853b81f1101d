/*
 * Finds SE's singles: a full house before any hidden single, groups visited in SE's order (boxes,
 * columns, rows) and digits from 1 to 9, returning the first found; naked singles are looked for
 * in cell order. placesIn and emptyCellsIn give the place bits and empty counts that the other
 * finders also use.
 */
#include "ser/se_scale.h"
#include "ser/se_steps.h"
#include "ser/se_units.h"
#include "techniques/units.h"

#include <bit>

// Singles and SE's direct techniques: those that end in a single at once.
namespace solver::se {
namespace {

    // The digit's one place in the group, or -1.
    int onlyPlace(const Candidates &marks, int unit, int digit)
    {
        const unsigned places = placesIn(marks, unit, digit);
        return placeCount(places) == 1 ? cellOf(unit, places) : -1;
    }

    std::optional<RatedStep> findHiddenSingle(
        const Grid &digits, const Candidates &marks, bool lastCell)
    {
        for (int k = 0; k < UnitCount; ++k) {
            const int unit = seUnit(k);
            // A true lastCell looks only at groups with one empty cell and a false one skips them,
            // so a full house is always found and rated 1.0 before any hidden single.
            if ((emptyCellsIn(digits, unit) == 1) != lastCell)
                continue;
            for (int digit = 1; digit <= BoardSize; ++digit) {
                const int cell = onlyPlace(marks, unit, digit);
                if (cell >= 0) {
                    // A hidden single in a box rates 1.2, in a row or column 1.5.
                    return placing(lastCell
                            ? FullHouse
                            : (isBox(unit) ? HiddenSingleInBox : HiddenSingleInLine),
                        cell, digit);
                }
            }
        }
        return std::nullopt;
    }

} // namespace

unsigned placesIn(const Candidates &marks, int unit, int digit)
{
    unsigned places = 0;
    for (int k = 0; k < BoardSize; ++k) {
        // Bit k is set when the group's k-th cell still holds the digit: the digit left in the
        // first and fourth cells gives 0b1001.
        if (marks[Units.cells[unit][k]] & digitBit(digit))
            places |= 1u << k;
    }
    return places;
}

int emptyCellsIn(const Grid &digits, int unit)
{
    int count = 0;
    for (int cell : Units.cells[unit])
        count += digits[cell] == 0;
    return count;
}

std::optional<RatedStep> findSingle(const Grid &digits, const Candidates &marks)
{
    if (auto last = findHiddenSingle(digits, marks, true))
        return last;
    return findHiddenSingle(digits, marks, false);
}

std::optional<RatedStep> findNakedSingle(const Grid &digits, const Candidates &marks)
{
    for (int cell = 0; cell < CellCount; ++cell) {
        // Filled cells hold no marks, so checking for a digit of 0 only skips cells already
        // placed.
        if (digits[cell] == 0 && digitCount(marks[cell]) == 1)
            return placing(NakedSingle, cell, firstDigit(marks[cell]));
    }
    return std::nullopt;
}

} // namespace solver::se
