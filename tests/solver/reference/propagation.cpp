/*
 * Propagation for the reference search: place fixes a digit and strikes it from its peers, pushing
 * each peer left with one candidate onto the SingleStack. propagate places naked singles from that
 * stack, then makes one pass of hidden singles, and runs locked candidates by rows and columns
 * only when no single is left; it stops when a round changes nothing. A filled cell keeps no
 * candidates, so every candidate test passes over it. On a contradiction each function returns
 * false and may leave the state half updated.
 */
#include "reference/propagation.h"

#include "techniques/units.h"

#include <array>
#include <cstdint>

namespace solver {
namespace {

    bool placeSingles(SearchState &state, SingleStack &singles)
    {
        while (singles.size > 0) {
            const int cell = singles.cells[--singles.size];
            // A pushed cell may already have been filled by a hidden single before it is popped,
            // hence the check on digits. A still empty one holds its single candidate, which
            // firstDigit gives.
            if (state.digits[cell] == 0
                && !place(state, singles, cell, firstDigit(state.candidates[cell])))
                return false;
        }
        return true;
    }

    // One pass over every group; false when a digit has no place left in one.
    bool placeHiddenSingles(SearchState &state, SingleStack &singles, bool &placedAny)
    {
        for (int u = 0; u < UnitCount; ++u) {
            const auto &unit = Units.cells[u];
            const DigitSet placed = state.placedInUnit[u];
            if (placed == AllDigits)
                continue; // a full group has nothing hidden
            // once collects the digits some cell of the group allows, and twice those that at
            // least two cells allow; filled cells add nothing.
            DigitSet once = 0, twice = 0;
            for (int cell : unit) {
                const DigitSet marks = state.candidates[cell];
                twice |= once & marks;
                once |= marks;
            }
            // A digit that is neither placed in the group nor allowed by any of its cells has no
            // place left.
            if (((once | placed) & AllDigits) != AllDigits)
                return false;
            // once & ~twice leaves the digits allowed in exactly one cell; hidden & -hidden
            // isolates the lowest of them, so 0b10100 gives 0b00100.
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
        // marks & (marks - 1) clears the lowest bit, so it is zero only when one candidate is
        // left.
        if (marks != 0 && (marks & (marks - 1)) == 0)
            singles.cells[singles.size++] = std::uint8_t(cell);
        return marks != 0;
    }

    // Cell k (0..2) of the segment where a line (a row when byRows, else a
    // column) crosses the third-th box along it; looked up, as it is asked
    // for in the search's innermost loop.
    constexpr auto SegmentCells = [] {
        // The index is [byRows][line][third][k]. With byRows it is row line and column third * 3 +
        // k, otherwise column line and row third * 3 + k; row 4, third 2, k 1 is row 4, column 7.
        std::array<std::array<std::array<std::array<std::uint8_t, BoxSize>, BoxSize>, BoardSize>, 2>
            cells {};
        for (int line = 0; line < BoardSize; ++line)
            for (int third = 0; third < BoxSize; ++third)
                for (int k = 0; k < BoxSize; ++k) {
                    cells[1][line][third][k] = std::uint8_t(cellAt(line, third * BoxSize + k));
                    cells[0][line][third][k] = std::uint8_t(cellAt(third * BoxSize + k, line));
                }
        return cells;
    }();

    int segmentCell(bool byRows, int line, int third, int k)
    {
        return SegmentCells[byRows][line][third][k];
    }

    // A digit of a box confined to one line leaves the rest of the line; a
    // digit of a line confined to one box leaves the rest of the box.
    bool strikeLockedCandidates(
        SearchState &state, SingleStack &singles, bool byRows, bool &changed)
    {
        // The candidates are taken once, before any strike, so strikes made during this pass count
        // only on the next call.
        DigitSet segments[BoardSize][BoxSize] {};
        for (int line = 0; line < BoardSize; ++line)
            for (int third = 0; third < BoxSize; ++third)
                for (int k = 0; k < BoxSize; ++k)
                    segments[line][third] |= state.candidates[segmentCell(byRows, line, third, k)];
        // The other two of three, without a division in the loop.
        static constexpr int Others[BoxSize][2] = { { 1, 2 }, { 2, 0 }, { 0, 1 } };
        for (int line = 0; line < BoardSize; ++line) {
            const int band = line - line % BoxSize;
            const int *otherLines = Others[line - band];
            for (int third = 0; third < BoxSize; ++third) {
                const int lines[2] = { band + otherLines[0], band + otherLines[1] };
                const int *thirds = Others[third];
                const DigitSet here = segments[line][third];
                const DigitSet restOfLine = segments[line][thirds[0]] | segments[line][thirds[1]];
                const DigitSet restOfBox = segments[lines[0]][third] | segments[lines[1]][third];
                // pointing holds digits that stand in this box only on this segment but still
                // appear further along the line. claiming holds digits that stand on this line
                // only in this box but still appear in the box's other segments.
                const DigitSet pointing = here & ~restOfBox & restOfLine;
                const DigitSet claiming = here & ~restOfLine & restOfBox;
                // Each round strikes pointing from one other segment of the line and claiming from
                // one other segment of the box.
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
    // This also fails on a filled cell, whose candidates are 0.
    if (!(state.candidates[cell] & bit))
        return false;
    state.digits[cell] = std::uint8_t(digit);
    state.candidates[cell] = 0;
    for (int unit : Units.ofCell[cell])
        state.placedInUnit[unit] |= bit;
    ++state.filled;
    for (int peer : Units.peers[cell]) {
        DigitSet &marks = state.candidates[peer];
        if (!(marks & bit))
            continue;
        marks &= ~bit;
        // The peers after this one keep the digit, so the state is only usable as a dead end.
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
        // Singles found by the hidden pass are placed before anything costlier is tried.
        if (placedAny || singles.size > 0)
            continue;
        // struck is shared by both calls, so a strike by rows alone also brings another round.
        bool struck = false;
        for (bool byRows : { true, false }) {
            if (!strikeLockedCandidates(state, singles, byRows, struck))
                return false;
        }
        if (!struck)
            return true;
    }
}

} // namespace solver
