#include "techniques/forcing/implications.h"

#include "techniques/forcing/forcing_step.h"
#include "techniques/forcing/unit_masks.h"
#include "techniques/group_places.h"

#include <algorithm>
#include <bit>

namespace solver {

Implications::Implications(const Grid &digits, const Candidates &marks, Links links)
    : base_(&marks)
    , links_(links)
    , digits_(digits)
    , marks_(marks)
{
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (int cell : Units.cells[unit]) {
            placed_[unit] |= digits[cell] != 0 ? digitBit(digits[cell]) : 0;
            forEachDigit(marks[cell], [&](int digit) { ++places_[unit][digit]; });
        }
        for (int digit = 1; digit <= DigitCount; ++digit)
            basePlaces_[unit][digit] = digitPlaces(marks, unit, digit);
    }
    for (auto &digitsOfCell : struckBy_)
        digitsOfCell.fill(NoFact);
}

void Implications::assume(int cell, int digit, int nestedUpTo)
{
    pending_.push_back({ std::uint8_t(cell), std::uint8_t(digit), Reason::Assumed, 0 });
    deduce();
    while (!contradicted() && strikeByNestedBranch(nestedUpTo))
        deduce();
}

void Implications::deduce()
{
    // First in, first out: the facts come in the order a person finds them.
    for (std::size_t next = 0; next < pending_.size() && !contradicted(); ++next) {
        const Fact fact = pending_[next];
        if (fact.reason == Reason::Locked)
            lockDigitOf(fact);
        else if (digits_[fact.cell] == 0 && (marks_[fact.cell] & digitBit(fact.digit)))
            placeDigitOf(fact);
    }
    pending_.clear();
}

// The first digit, in cells of up to `upTo` digits and those with fewer first, whose branch from
// here runs into a contradiction is struck; false when there is none.
bool Implications::strikeByNestedBranch(int upTo)
{
    for (int size = 2; size <= upTo; ++size) {
        for (int cell = 0; cell < CellCount; ++cell) {
            if (digitCount(marks_[cell]) != size)
                continue;
            for (int digit : digitsOf(marks_[cell])) {
                Implications inner = *this;
                inner.assume(cell, digit);
                if (!inner.contradicted())
                    continue;
                recordNested(inner, cell, digit);
                return true;
            }
        }
    }
    return false;
}

void Implications::recordNested(const Implications &inner, int cell, int digit)
{
    const int index = int(facts_.size());
    NestedProof proof;
    std::vector<int> innerFacts;
    for (int fact : neededFacts(inner, std::nullopt))
        (fact < index ? proof.parents : innerFacts).push_back(fact);
    proof.inner = inner.written(innerFacts);
    facts_.push_back({ std::uint8_t(cell), std::uint8_t(digit), Reason::Nested, 0 });
    proofs_[index] = std::make_shared<const NestedProof>(std::move(proof));
    strike(cell, digit, index);
}

Branch Implications::written(const std::vector<int> &facts) const
{
    Branch branch;
    for (int index : facts) {
        const Fact &fact = facts_[index];
        const bool inUnit = fact.reason == Reason::HiddenSingle || fact.reason == Reason::Locked;
        branch.deductions.push_back({ fact.cell, fact.digit, inUnit ? fact.unit : -1 });
        if (fact.reason == Reason::Nested)
            branch.deductions.back().proof.push_back(proofs_.at(index)->inner);
        if (fact.reason == Reason::Locked) {
            branch.deductions.back().lockedIn = fact.other;
            branch.deductions.back().group = groupOf(index);
            branch.deductions.back().cell = branch.deductions.back().group.front();
        }
    }
    branch.contradiction = contradiction_;
    return branch;
}

void Implications::placeDigitOf(const Fact &fact)
{
    const int index = int(facts_.size());
    facts_.push_back(fact);
    digits_[fact.cell] = fact.digit;
    for (int unit : Units.ofCell[fact.cell])
        placed_[unit] |= digitBit(fact.digit);
    const DigitSet others = marks_[fact.cell] & ~digitBit(fact.digit);
    marks_[fact.cell] = 0;
    forEachDigit(others, [&](int other) {
        struckBy_[fact.cell][other] = std::int16_t(index);
        lookForSingles(fact.cell, other);
    });
    for (int peer : Units.peers[fact.cell]) {
        if (!contradicted())
            strike(peer, fact.digit, index);
    }
}

void Implications::strike(int cell, int digit, int by)
{
    if (!(marks_[cell] & digitBit(digit))) {
        // A mark that another fact took first is this one's too: a chain may go on from it.
        if (links_ == Links::Single && ((*base_)[cell] & digitBit(digit)))
            linksFromTaken(cell, digit, by);
        return;
    }
    marks_[cell] &= ~digitBit(digit);
    struckBy_[cell][digit] = std::int16_t(by);
    if (marks_[cell] == 0) {
        contradiction_ = { Clash::EmptyCell, cell, 0, 0 };
        return;
    }
    const std::int16_t via = digitCount(marks_[cell]) == 1 ? nakedPremise(cell) : NotOne;
    if (via != NotOne)
        pending_.push_back({ std::uint8_t(cell), std::uint8_t(firstDigit(marks_[cell])),
            Reason::NakedSingle, 0, 0, via });
    lookForSingles(cell, digit);
}

// The digit has just gone from the cell: a group of the cell may now have
// one place left for it, or none.
void Implications::lookForSingles(int cell, int digit)
{
    if (contradicted())
        return;
    const int by = struckBy_[cell][digit];
    for (int unit : Units.ofCell[cell]) {
        const int left = --places_[unit][digit];
        if (placed_[unit] & digitBit(digit))
            continue;
        if (left == 0) {
            contradiction_ = { Clash::NoPlace, 0, unit, digit };
            return;
        }
        if (left > 3) {
            continue; // nothing the fact leaves can be a single or a grouped node
        } else if (links_ == Links::Single) {
            linkFrom(by, unit, digit);
        } else if (left == 1) {
            for (int other : digitCells(marks_, unit, digit))
                pending_.push_back({ std::uint8_t(other), std::uint8_t(digit), Reason::HiddenSingle,
                    std::uint8_t(unit) });
        } else if (left <= 3) {
            lookForLock(unit, digit);
        }
    }
}

// The unit's two or three places of the digit may all lie in one box, or all in one line of
// the box: the digit is then locked there, and goes from the rest of that box or line.
void Implications::lookForLock(int unit, int digit)
{
    const std::uint16_t places = digitPlaces(marks_, unit, digit);
    if (places == 0)
        return;
    const int count = placeCount(places);
    const int first = Units.cells[unit][std::countr_zero(unsigned(places))];
    const int other = lockingGroup(unit, places, first);
    if (other >= 0 && places_[other][digit] > count)
        pending_.push_back({ std::uint8_t(first), std::uint8_t(digit), Reason::Locked,
            std::uint8_t(unit), std::uint8_t(other) });
}

// Strikes a locked digit from the rest of its other group, if it is still locked there and
// something is left to strike.
namespace {

    // Which of the six groups that meet a group where a digit can lock: for a line the boxes
    // along it, for a box its rows, then its columns.
    int lockBit(int unit, int other)
    {
        if (unit >= FirstBoxUnit)
            return other < FirstColumnUnit ? other % 3 : 3 + (other - FirstColumnUnit) % 3;
        const int box = other - FirstBoxUnit;
        return unit < FirstColumnUnit ? box % 3 : box / 3;
    }

} // namespace

void Implications::lockDigitOf(Fact fact)
{
    if (placed_[fact.unit] & digitBit(fact.digit))
        return;
    const std::uint16_t places = digitPlaces(marks_, fact.unit, fact.digit);
    const int count = placeCount(places);
    const bool outside = (places & ~UnitMasks.meet[fact.unit][fact.other]) != 0;
    if (places != 0)
        fact.cell = Units.cells[fact.unit][std::countr_zero(unsigned(places))];
    // A grouped node that one fact leaves holds though others took some of its places since,
    // and a chain may go on from the marks it takes though others took them first.
    if (fact.via == NoFact && (outside || count < 2 || places_[fact.other][fact.digit] == count))
        return;
    auto &lockedTo = locked_[std::size_t(fact.unit)][fact.digit];
    const auto bit = std::uint8_t(1u << lockBit(fact.unit, fact.other));
    if (fact.via != NoFact && (lockedTo & bit))
        return;
    lockedTo |= bit;
    const int index = int(facts_.size());
    facts_.push_back(fact);
    for (int cell : Units.cells[fact.other]) {
        if (!contradicted() && !inUnit(cell, fact.unit))
            strike(cell, fact.digit, index);
    }
}

std::vector<int> Implications::groupOf(int fact) const
{
    const Fact &f = facts_[fact];
    std::vector<int> group;
    for (int cell : Units.cells[f.unit]) {
        if (((*base_)[cell] & digitBit(f.digit)) && inUnit(cell, f.other))
            group.push_back(cell);
    }
    return group;
}

std::vector<int> Implications::parents(int fact) const
{
    std::vector<int> found;
    forEachParent(fact, [&](int by) { found.push_back(by); });
    return found;
}

std::vector<int> Implications::contradictionParents() const
{
    std::vector<int> found;
    const auto add = [&](int cell, int digit) {
        if (((*base_)[cell] & digitBit(digit)) && struckBy_[cell][digit] != NoFact)
            found.push_back(struckBy_[cell][digit]);
    };
    if (contradiction_.kind == Clash::EmptyCell) {
        for (int digit : digitsOf((*base_)[contradiction_.cell]))
            add(contradiction_.cell, digit);
    } else if (contradiction_.kind == Clash::NoPlace) {
        for (int cell : Units.cells[contradiction_.unit])
            add(cell, contradiction_.digit);
    }
    return found;
}

} // namespace solver
