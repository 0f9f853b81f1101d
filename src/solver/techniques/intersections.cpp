#include "techniques/finders.h"
#include "techniques/group_places.h"
#include "techniques/units.h"

#include <algorithm>

// Locked candidates: where a digit of one group lies only where it meets a
// second group, it goes from the rest of the second group.
namespace solver {
namespace {

    // The group of the given kind (0 row, 1 column, 2 box) holding all the cells, or -1.
    int commonUnit(const GroupCells &cells, int kind)
    {
        const int unit = Units.ofCell[cells.front()][kind];
        for (int cell : cells) {
            if (Units.ofCell[cell][kind] != unit)
                return -1;
        }
        return unit;
    }

    std::vector<Elimination> outside(
        const Candidates &marks, int unit, int digit, const GroupCells &kept)
    {
        std::vector<Elimination> gone;
        for (int cell : Units.cells[unit]) {
            if ((marks[cell] & digitBit(digit))
                && std::find(kept.begin(), kept.end(), cell) == kept.end())
                gone.push_back({ cell, digit });
        }
        std::sort(gone.begin(), gone.end(),
            [](const Elimination &a, const Elimination &b) { return a.cell < b.cell; });
        return gone;
    }

    // Looks in each group of the first kinds for a digit confined to one group of the other kinds.
    bool findLocked(const Grid &digits, const Candidates &marks, Technique technique, bool fromBox,
        StepFound found)
    {
        for (int unit : ScanOrder) {
            if ((unit >= FirstBoxUnit) != fromBox)
                continue;
            const DigitSet placed = placedIn(digits, unit);
            for (int digit = 1; digit <= DigitCount; ++digit) {
                const GroupCells cells = digitCells(marks, unit, digit);
                if ((placed & digitBit(digit)) || cells.size() < 2)
                    continue;
                for (int kind : fromBox ? std::vector<int> { 0, 1 } : std::vector<int> { 2 }) {
                    const int other = commonUnit(cells, kind);
                    if (other < 0)
                        continue;
                    std::vector<Elimination> gone = outside(marks, other, digit, cells);
                    if (!gone.empty()
                        && !found(Step { technique, { cells.begin(), cells.end() }, { digit },
                            { unit, other }, std::nullopt, std::move(gone) }))
                        return false;
                }
            }
        }
        return true;
    }

} // namespace

bool findPointing(const Grid &digits, const Candidates &marks, StepFound found)
{
    return findLocked(digits, marks, Technique::Pointing, true, found);
}

bool findClaiming(const Grid &digits, const Candidates &marks, StepFound found)
{
    return findLocked(digits, marks, Technique::Claiming, false, found);
}

} // namespace solver
