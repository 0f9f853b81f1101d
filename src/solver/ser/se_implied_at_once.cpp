/*
 * Computes what one mark implies in a single step, each implied mark paired with the marks it
 * rests on, and caches the static results per thread. onToOff and offToOn write into a Made,
 * opening one entry per implied mark and appending extra parents to the last one opened.
 * StaticLinks::implied fills each slot once per position; of() must run first, since it clears
 * only the slots touched under the previous position.
 */
#include "ser/se_implied_at_once.h"

#include "ser/se_units.h"

#include <bit>

namespace solver::se {
namespace {

    // A mark the assumption has struck, which the one left rests on too.
    void addStruck(Made &made, const Marks &marks, int cell, int digit, const Implications *implied)
    {
        // Counts only a mark present in the position but gone from the current marks, and only
        // once the propagation has implied it off.
        if ((marks.original[cell] & ~marks.current[cell] & digitBit(digit))
            && implied->has(potentialOf(cell, digit, false)))
            made.addParent(potentialOf(cell, digit, false));
    }

    // The digit's one place left in the group besides `cell` (its k-th group), or -1.
    int otherPlace(const PlaceTable &places, int cell, int k, int digit)
    {
        const int unit = Units.ofCell[cell][k];
        const unsigned others = places.of(unit, digit) & ~(1u << PlaceInUnit[cell][k]);
        // Dropping the cell's own bit leaves the other places: places 0b10010 with the cell at bit
        // 1 leave 0b10000, one place, so the group's cell at position 4 is returned.
        return placeCount(others) == 1 ? Units.cells[unit][std::countr_zero(others)] : -1;
    }

} // namespace

void onToOff(const Candidates &current, int on, Links links, Made &made)
{
    const int cell = cellOfPotential(on);
    const int digit = digitOfPotential(on);
    if (links.cells) {
        forEachDigit(DigitSet(current[cell] & ~digitBit(digit)),
            [&](int other) { made.open(potentialOf(cell, other, false), on); });
    }
    for (int peer : SePeers[cell]) {
        if (current[peer] & digitBit(digit))
            made.open(potentialOf(peer, digit, false), on);
    }
}

// `implied`: what the propagation has implied so far; none where nothing is struck.
void offToOn(const Marks &marks, int off, Links links, const Implications *implied, Made &made)
{
    const int cell = cellOfPotential(off);
    const int digit = digitOfPotential(off);
    const DigitSet current = marks.current[cell];
    // In a bivalue cell holding the digit, the digit off forces the other digit on.
    if (links.cells && digitCount(current) == 2 && (current & digitBit(digit))) {
        made.open(potentialOf(cell, firstDigit(DigitSet(current & ~digitBit(digit))), true), off);
        if (links.dynamic) // only a dynamic propagation strikes marks
            forEachDigit(
                marks.original[cell], [&](int d) { addStruck(made, marks, cell, d, implied); });
    }
    for (int k : { 2, 0, 1 }) { // SE's order: the box, the row, the column
        if (!links.groups)
            break;
        const int left = otherPlace(marks.currentPlaces, cell, k, digit);
        if (left < 0)
            continue;
        made.open(potentialOf(left, digit, true), off);
        if (!links.dynamic)
            continue;
        const int unit = Units.ofCell[cell][k];
        // The digit's places in this group that the propagation has struck; the lone place left
        // also rests on them.
        const unsigned struck
            = marks.originalPlaces.of(unit, digit) & ~marks.currentPlaces.of(unit, digit);
        for (unsigned rest = struck; rest; rest &= rest - 1) {
            const int other = Units.cells[unit][std::countr_zero(rest)];
            if (implied->has(potentialOf(other, digit, false)))
                made.addParent(potentialOf(other, digit, false));
        }
    }
}

// from each of its marks in turn, so the last one's are kept.
const PlaceTable &placesOf(const Candidates &marks)
{
    thread_local Candidates last {};
    thread_local PlaceTable places(last);
    if (marks != last) {
        last = marks;
        places = PlaceTable(marks);
    }
    return places;
}

const std::vector<int> &StaticLinks::implied(int potential, Links links)
{
    // Cells only maps to block 0, groups only to block 1, both to block 2; with groups only and
    // potential 7, the slot is PotentialCount + 7.
    const int slot
        = ((links.cells ? 1 : 0) + (links.groups ? 2 : 0) - 1) * PotentialCount + potential;
    if (!known_[slot]) {
        made_.clear();
        if (isOn(potential)) {
            onToOff(marks_, potential, links, made_);
        } else {
            const PlaceTable &places = placesOf(marks_);
            // Original and current are the same marks, so nothing counts as struck and the null
            // `implied` is never read.
            offToOn({ marks_, marks_, places, places }, potential, links, nullptr, made_);
        }
        // Only the implied marks are kept; their parents in made_ are overwritten by the next
        // call.
        implied_[slot] = made_.potentials;
        known_[slot] = 1;
        touched_.push_back(slot);
    }
    return implied_[slot];
}

StaticLinks &staticLinks()
{
    thread_local StaticLinks links;
    return links;
}

const std::vector<int> &impliedAtOnce(const Candidates &marks, int potential, Links links)
{
    // The reference points into the thread's table and is replaced when that slot is worked out
    // again for another position.
    return staticLinks().of(marks).implied(potential, links);
}

} // namespace solver::se
