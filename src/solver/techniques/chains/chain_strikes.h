#pragma once

#include "techniques/chains/chain_groups.h"

#include <algorithm>
#include <vector>

// What the two ends of a chain strike between them: the marks that one end
// being true, and the other too, would take off.
namespace solver::chain {

// Visits what one of two nodes being true strikes, in the order of the cells,
// while the visit returns true. The start strikes only in its own cell and
// among its first cell's peers.
template<typename Visit>
void forEachStruck(const Candidates &marks, int start, int end, Visit &&visit)
{
    const NodeCells first = cellsOf(marks, start), last = cellsOf(marks, end);
    bool more = true;
    const auto strike = [&](int cell) {
        for (DigitSet rest = marks[cell]; rest != 0 && more; rest &= rest - 1) {
            const int digit = firstDigit(rest);
            if (excludes(start, first, cell, digit) && excludes(end, last, cell, digit))
                more = visit(Elimination { cell, digit });
        }
    };
    const int own = first.cells[0];
    bool ownTaken = false;
    for (int peer : Units.peers[own]) {
        if (!ownTaken && peer > own) {
            strike(own);
            ownTaken = true;
        }
        strike(peer);
    }
    if (!ownTaken)
        strike(own);
}

inline std::vector<Elimination> struckByEnds(const Candidates &marks, int start, int end)
{
    std::vector<Elimination> gone;
    forEachStruck(marks, start, end, [&](Elimination struck) {
        gone.push_back(struck);
        return true;
    });
    return gone;
}

// forEachStruck's answer for two single nodes, worked out without visiting
// every mark around the start: most ends of a search strike nothing.
inline bool singleEndsStrikeAny(const Candidates &marks, int start, int end)
{
    const int first = cellOfNode(start), firstDigitOf = digitOfNode(start);
    const int last = cellOfNode(end), lastDigit = digitOfNode(end);
    if (firstDigitOf != lastDigit) {
        if (first == last)
            return (marks[first] & ~digitBit(firstDigitOf) & ~digitBit(lastDigit)) != 0;
        return seesEachOther(first, last)
            && ((marks[first] & digitBit(lastDigit)) || (marks[last] & digitBit(firstDigitOf)));
    }
    // the same digit: a peer of both ends that holds it
    return std::any_of(Units.peers[first].begin(), Units.peers[first].end(), [&](int peer) {
        return peer != last && seesEachOther(peer, last) && (marks[peer] & digitBit(lastDigit));
    });
}

// forEachStruck's answer for the start and each end the search reaches: with a group at
// either end, from the marks the start alone strikes, found once.
class StruckByStart
{
public:
    StruckByStart(const Candidates &marks, int start)
        : marks_(marks)
        , start_(start)
    { }

    bool alsoByEnd(int end)
    {
        if (!isGroup(start_) && !isGroup(end))
            return singleEndsStrikeAny(marks_, start_, end);
        if (!found_) {
            forEachStruck(marks_, start_, start_, [&](Elimination struck) {
                struck_.push_back(struck);
                return true;
            });
            found_ = true;
        }
        const NodeCells last = cellsOf(marks_, end);
        return std::any_of(struck_.begin(), struck_.end(),
            [&](Elimination struck) { return excludes(end, last, struck.cell, struck.digit); });
    }

private:
    const Candidates &marks_;
    int start_;
    bool found_ = false;
    std::vector<Elimination> struck_;
};

} // namespace solver::chain
