/*
 * Constraint propagation for the search state: placing a digit strikes it from the cell's peers
 * and queues any peer left with one candidate. propagate() repeats naked singles, hidden singles
 * and locked candidates until none changes anything. The SingleStack carries those queued cells
 * between place(), strike() and placeSingles(). Every function returns false on a contradiction
 * and stops at once, with the state partly changed.
 */
#include "propagation.h"

#include "units.h"

namespace solver {
namespace {

    bool placeSingles(SearchState &state, SingleStack &singles)
    {
        while (singles.size > 0) {
            // A cell is queued only when its marks drop to one, but it may have been filled since
            // it was queued, hence the check.
            const int cell = singles.cells[--singles.size];
            if (state.digits[cell] == 0
                && !place(state, singles, cell, firstDigit(state.candidates[cell])))
                return false;
        }
        return true;
    }

    // One pass over every group; false when a digit has no place left in one.
    bool placeHiddenSingles(SearchState &state, SingleStack &singles, bool &placedAny)
    {
        for (const auto &unit : Units.cells) {
            DigitSet once = 0, twice = 0, placed = 0;
            for (int cell : unit) {
                const DigitSet marks = state.candidates[cell];
                twice |= once & marks;
                once |= marks;
                placed |= digitBit(state.digits[cell]);
            }
            // A digit that is neither placed nor a candidate anywhere in the group has no place
            // left.
            if (((once | placed) & AllDigits) != AllDigits)
                return false;
            // Digits in once but not in twice are candidates of exactly one cell, taken lowest bit
            // first; if an earlier placement has cleared that cell's marks, the digit finds no
            // cell and nothing happens.
            for (DigitSet hidden = once & ~twice; hidden != 0; hidden &= hidden - 1) {
                const DigitSet bit = hidden & -hidden;
                for (int cell : unit) {
                    if (!(state.candidates[cell] & bit))
                        continue;
                    if (!place(state, singles, cell, firstDigit(bit)))
                        return false;
                    placedAny = true;
                    break;
                }
            }
        }
        return true;
    }

    // Takes digits off an empty cell's candidates; false when none is left.
    bool strike(SearchState &state, SingleStack &singles, int cell, DigitSet gone, bool &changed)
    {
        DigitSet &marks = state.candidates[cell];
        if (!(marks & gone))
            return true;
        marks &= ~gone;
        changed = true;
        if (marks != 0 && (marks & (marks - 1)) == 0)
            singles.cells[singles.size++] = std::uint8_t(cell);
        return marks != 0;
    }

    // Cell k (0..2) of the segment where a line (a row when byRows, else a
    // column) crosses the third-th box along it.
    int segmentCell(bool byRows, int line, int third, int k)
    {
        return byRows ? cellAt(line, third * BoxSize + k) : cellAt(third * BoxSize + k, line);
    }

    // A digit of a box confined to one line leaves the rest of the line; a
    // digit of a line confined to one box leaves the rest of the box.
    bool strikeLockedCandidates(
        SearchState &state, SingleStack &singles, bool byRows, bool &changed)
    {
        // Union of the marks of each line's three segments; placed cells have no marks, so only
        // open cells count.
        DigitSet segments[BoardSize][BoxSize] {};
        for (int line = 0; line < BoardSize; ++line)
            for (int third = 0; third < BoxSize; ++third)
                for (int k = 0; k < BoxSize; ++k)
                    segments[line][third] |= state.candidates[segmentCell(byRows, line, third, k)];
        for (int line = 0; line < BoardSize; ++line) {
            const int band = line - line % BoxSize;
            for (int third = 0; third < BoxSize; ++third) {
                const int lines[2] = { band + (line + 1) % BoxSize, band + (line + 2) % BoxSize };
                const int thirds[2] = { (third + 1) % BoxSize, (third + 2) % BoxSize };
                const DigitSet here = segments[line][third];
                const DigitSet restOfLine = segments[line][thirds[0]] | segments[line][thirds[1]];
                const DigitSet restOfBox = segments[lines[0]][third] | segments[lines[1]][third];
                // Pointing: in this box the digit is only on this line, yet it is still elsewhere
                // on the line. Claiming: on this line it is only in this box, yet it is still
                // elsewhere in the box.
                const DigitSet pointing = here & ~restOfBox & restOfLine;
                const DigitSet claiming = here & ~restOfLine & restOfBox;
                for (int other = 0; other < 2 && (pointing | claiming); ++other) {
                    for (int k = 0; k < BoxSize; ++k) {
                        const int inLine = segmentCell(byRows, line, thirds[other], k);
                        const int inBox = segmentCell(byRows, lines[other], third, k);
                        if (!strike(state, singles, inLine, pointing, changed)
                            || !strike(state, singles, inBox, claiming, changed))
                            return false;
                    }
                }
            }
        }
        return true;
    }

} // namespace

bool place(SearchState &state, SingleStack &singles, int cell, int digit)
{
    const DigitSet bit = digitBit(digit);
    // False before anything changes.
    if (!(state.candidates[cell] & bit))
        return false;
    state.digits[cell] = std::uint8_t(digit);
    state.candidates[cell] = 0;
    ++state.filled;
    for (int peer : Units.peers[cell]) {
        DigitSet &marks = state.candidates[peer];
        if (!(marks & bit))
            continue;
        marks &= ~bit;
        // A peer left with no candidate ends the placement here, with the remaining peers
        // untouched.
        if (marks == 0)
            return false;
        if ((marks & (marks - 1)) == 0)
            singles.cells[singles.size++] = std::uint8_t(peer);
    }
    return true;
}

bool propagate(SearchState &state, SingleStack &singles)
{
    for (;;) {
        if (!placeSingles(state, singles))
            return false;
        bool placedAny = false;
        if (!placeHiddenSingles(state, singles, placedAny))
            return false;
        // Locked candidates run only once both kinds of single find nothing.
        if (placedAny || singles.size > 0)
            continue;
        bool struck = false;
        for (bool byRows : { true, false }) {
            if (!strikeLockedCandidates(state, singles, byRows, struck))
                return false;
        }
        // Neither orientation struck anything, so this is a fixed point.
        if (!struck)
            return true;
    }
}

} // namespace solver
