/*
 * Finds naked and hidden pairs, triples and quads in each group in ScanOrder. Each helper gathers
 * the group's cells or digits that have between two and size marks or places, and hands those
 * masks to forEachTightChoice. A choice becomes a step only if it strikes some mark. The index
 * size − 2 picks the technique name, so size runs from 2 to 4.
 */
#include "techniques/combinations.h"
#include "techniques/finders.h"
#include "techniques/group_places.h"
#include "techniques/units.h"

#include <algorithm>

// Naked subsets: n cells of a group that hold only n digits between them;
// hidden subsets: n digits of a group that fit only in n of its cells.
namespace solver {
namespace {

    const Technique NakedTechniques[]
        = { Technique::NakedPair, Technique::NakedTriple, Technique::NakedQuad };
    const Technique HiddenTechniques[]
        = { Technique::HiddenPair, Technique::HiddenTriple, Technique::HiddenQuad };

    // Every mark of the cells that is in the set, by cell then digit.
    void strike(const Candidates &marks, const std::vector<int> &cells, DigitSet set,
        std::vector<Elimination> &gone)
    {
        for (int cell : cells) {
            for (int digit : digitsOf(marks[cell] & set))
                gone.push_back({ cell, digit });
        }
    }

    bool nakedIn(const Candidates &marks, int unit, int size, StepFound found)
    {
        std::vector<int> cells;
        std::vector<std::uint16_t> masks;
        int emptyCount = 0;
        for (int cell : Units.cells[unit]) {
            const int count = digitCount(marks[cell]);
            emptyCount += count > 0;
            // Cells with one mark are left out; they are naked singles, not members of a subset.
            if (count >= 2 && count <= size) {
                cells.push_back(cell);
                masks.push_back(marks[cell]);
            }
        }
        // If every empty cell fits in one subset, no cell of the group is left to lose a mark.
        if (emptyCount <= size)
            return true;
        std::vector<int> chosen;
        // The callback yields true only when found asks to stop, so the negation makes nakedIn
        // return false then.
        return !forEachTightChoice(
            masks, size,
            [&](const std::vector<int> &picked) {
                std::vector<int> subset, rest;
                DigitSet set = 0;
                for (int i : picked) {
                    subset.push_back(cells[i]);
                    set |= masks[i];
                }
                for (int cell : Units.cells[unit]) {
                    if (std::find(subset.begin(), subset.end(), cell) == subset.end())
                        rest.push_back(cell);
                }
                std::vector<Elimination> gone;
                strike(marks, rest, set, gone);
                // For example, with cells {1,2}, {1,2} and {1,2,3}, the first two give the set
                // {1,2}, and the third loses 1 and 2.
                return !gone.empty()
                    && !found(Step { NakedTechniques[size - 2], subset, digitsOf(set), { unit },
                        std::nullopt, std::move(gone) });
            },
            chosen);
    }

    bool hiddenIn(const Grid &digits, const Candidates &marks, int unit, int size, StepFound found)
    {
        std::vector<int> candidatesDigits;
        std::vector<std::uint16_t> places; // bit k: the group's k-th cell holds the digit
        const DigitSet placed = placedIn(digits, unit);
        for (int digit = 1; digit <= DigitCount; ++digit) {
            const std::uint16_t where = digitPlaces(marks, unit, digit);
            const int count = bitCount(where);
            // Digits with one place are hidden singles, and placed digits have no subset to join.
            if (!(placed & digitBit(digit)) && count >= 2 && count <= size) {
                candidatesDigits.push_back(digit);
                places.push_back(where);
            }
        }
        std::vector<int> chosen;
        return !forEachTightChoice(
            places, size,
            [&](const std::vector<int> &picked) {
                DigitSet set = 0;
                std::uint16_t where = 0;
                for (int i : picked) {
                    set |= digitBit(candidatesDigits[i]);
                    where |= places[i];
                }
                const GroupCells cells = placeCells(unit, where);
                const std::vector<int> subset(cells.begin(), cells.end());
                std::vector<Elimination> gone;
                // For example, if digits 4 and 7 lie only in the group's cells 2 and 5, those two
                // cells lose every other mark.
                strike(marks, subset, DigitSet(AllDigits & ~set), gone);
                return !gone.empty()
                    && !found(Step { HiddenTechniques[size - 2], subset, digitsOf(set), { unit },
                        std::nullopt, std::move(gone) });
            },
            chosen);
    }

} // namespace

bool findNakedSubset(const Grid &, const Candidates &marks, int size, StepFound found)
{
    for (int unit : ScanOrder) {
        if (!nakedIn(marks, unit, size, found))
            return false;
    }
    return true;
}

bool findHiddenSubset(const Grid &digits, const Candidates &marks, int size, StepFound found)
{
    for (int unit : ScanOrder) {
        if (!hiddenIn(digits, marks, unit, size, found))
            return false;
    }
    return true;
}

} // namespace solver
