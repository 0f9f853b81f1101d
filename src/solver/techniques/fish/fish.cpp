/*
 * Finds plain fish one digit at a time, with rows as base lines and then columns. Lines still open
 * for the digit are gathered with their places, forEachTightChoice offers choices of them, and
 * each choice whose covered cross lines hold the mark outside the base becomes a step.
 */
#include "techniques/combinations.h"
#include "techniques/finders.h"
#include "techniques/group_places.h"
#include "techniques/units.h"

#include <algorithm>

// Fish: where a digit lies, in each of n rows, only in the same n columns,
// it goes from the rest of those columns (and the same with rows and
// columns swapped).
namespace solver {
namespace {

    // Indexed by size - 2, so size 2 gives XWing and size 4 Jellyfish.
    const Technique FishTechniques[]
        = { Technique::XWing, Technique::Swordfish, Technique::Jellyfish };

    bool fishOf(const Candidates &marks, const Grid &digits, int digit, int size, bool baseRows,
        StepFound found)
    {
        const DigitSet bit = digitBit(digit);
        std::vector<int> lines;
        std::vector<std::uint16_t> places; // bit k: the line crosses line k of the other kind there
        for (int line = 0; line < BoardSize; ++line) {
            const int unit = baseRows ? line : FirstColumnUnit + line;
            const std::uint16_t where = digitPlaces(marks, unit, digit);
            const int count = bitCount(where);
            // A line where the digit is placed has no marks to use, a single place is a single
            // rather than a fish, and more than size places cannot fit into size cover lines.
            if (!(placedIn(digits, unit) & bit) && count >= 2 && count <= size) {
                lines.push_back(line);
                places.push_back(where);
            }
        }
        std::vector<int> chosen;
        return !forEachTightChoice(
            places, size,
            [&](const std::vector<int> &picked) {
                std::vector<int> baseLines, coverLines, cells, units;
                std::uint16_t covered = 0;
                for (int i : picked) {
                    baseLines.push_back(lines[i]);
                    covered |= places[i];
                }
                for (int k = 0; k < BoardSize; ++k) {
                    if (covered & (1u << k))
                        coverLines.push_back(k);
                }
                std::vector<Elimination> gone;
                for (int cell = 0; cell < CellCount; ++cell) {
                    const int line = baseRows ? rowOf(cell) : colOf(cell);
                    const int cross = baseRows ? colOf(cell) : rowOf(cell);
                    // Only cells holding the mark in a covered cross line count: those on base
                    // lines form the fish, and those on any other line lose the digit.
                    if (!(marks[cell] & bit) || !(covered & (1u << cross)))
                        continue;
                    const bool inBase
                        = std::find(baseLines.begin(), baseLines.end(), line) != baseLines.end();
                    if (inBase)
                        cells.push_back(cell);
                    else
                        gone.push_back({ cell, digit });
                }
                // With nothing to strike there is no step, and false lets the choices go on.
                if (gone.empty())
                    return false;
                for (int line : baseLines)
                    units.push_back(baseRows ? line : FirstColumnUnit + line);
                for (int line : coverLines)
                    units.push_back(baseRows ? FirstColumnUnit + line : line);
                // The callback returns true to stop, so a refusal from found ends
                // forEachTightChoice, and negating its result makes fishOf return false.
                return !found(Step { FishTechniques[size - 2], cells, { digit }, units,
                    std::nullopt, std::move(gone) });
            },
            chosen);
    }

} // namespace

// Each digit is tried with rows and then columns as the base, and the first refusal ends the whole
// search.
bool findFish(const Grid &digits, const Candidates &marks, int size, StepFound found)
{
    for (int digit = 1; digit <= DigitCount; ++digit) {
        for (bool baseRows : { true, false }) {
            if (!fishOf(marks, digits, digit, size, baseRows, found))
                return false;
        }
    }
    return true;
}

} // namespace solver
