#include "techniques/forcing/implications.h"

#include "techniques/forcing/forcing_step.h"
#include "techniques/group_places.h"

#include <algorithm>
#include <bit>

namespace solver {
namespace {

    // Where a cell stands in each of its groups (see units.h): its bit in the group's places.
    constexpr auto PlaceInGroup = [] {
        std::array<std::array<std::uint8_t, 3>, CellCount> places {};
        for (int unit = 0; unit < UnitCount; ++unit) {
            for (int k = 0; k < BoardSize; ++k) {
                const int cell = Units.cells[unit][k];
                for (int g = 0; g < 3; ++g) {
                    if (Units.ofCell[cell][g] == unit)
                        places[cell][g] = std::uint8_t(k);
                }
            }
        }
        return places;
    }();

} // namespace

Implications::Implications(const Grid &digits, const Candidates &marks)
    : base_(&marks)
    , digits_(digits)
    , marks_(marks)
{
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (int k = 0; k < BoardSize; ++k) {
            const int cell = Units.cells[unit][k];
            placed_[unit] |= digits[cell] != 0 ? digitBit(digits[cell]) : 0;
            forEachDigit(marks[cell], [&](int digit) { places_[unit][digit] |= 1u << k; });
        }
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
    if (!(marks_[cell] & digitBit(digit)))
        return;
    marks_[cell] &= ~digitBit(digit);
    struckBy_[cell][digit] = std::int16_t(by);
    if (marks_[cell] == 0) {
        contradiction_ = { Clash::EmptyCell, cell, 0, 0 };
        return;
    }
    if (digitCount(marks_[cell]) == 1)
        pending_.push_back(
            { std::uint8_t(cell), std::uint8_t(firstDigit(marks_[cell])), Reason::NakedSingle, 0 });
    lookForSingles(cell, digit);
}

// The digit has just gone from the cell: a group of the cell may now have
// one place left for it, or none.
void Implications::lookForSingles(int cell, int digit)
{
    if (contradicted())
        return;
    for (int g = 0; g < 3; ++g) {
        const int unit = Units.ofCell[cell][g];
        places_[unit][digit] &= std::uint16_t(~(1u << PlaceInGroup[cell][g]));
        const int left = bitCount(places_[unit][digit]);
        if ((placed_[unit] & digitBit(digit)) || left > 3)
            continue;
        if (left == 0) {
            contradiction_ = { Clash::NoPlace, 0, unit, digit };
            return;
        }
        if (left > 1) {
            lookForLock(unit, digit);
            continue;
        }
        for (int other : digitCells(marks_, unit, digit))
            pending_.push_back({ std::uint8_t(other), std::uint8_t(digit), Reason::HiddenSingle,
                std::uint8_t(unit) });
    }
}

// The unit's two or three places of the digit may all lie in one box, or all in one line of
// the box: the digit is then locked there, and goes from the rest of that box or line.
void Implications::lookForLock(int unit, int digit)
{
    int count = 0, first = -1;
    bool oneBox = true, oneRow = true, oneColumn = true;
    // A group without the digit placed: its places are its cells with the mark.
    // Its groups compared from the table: row, column, box (units.h).
    for (unsigned places = places_[unit][digit]; places != 0; places &= places - 1) {
        const int cell = Units.cells[unit][std::countr_zero(places)];
        if (first < 0)
            first = cell;
        ++count;
        const auto &own = Units.ofCell[cell], &firsts = Units.ofCell[first];
        oneBox = oneBox && own[2] == firsts[2];
        oneRow = oneRow && own[0] == firsts[0];
        oneColumn = oneColumn && own[1] == firsts[1];
    }
    int other = -1;
    if (unit < FirstBoxUnit && oneBox)
        other = Units.ofCell[first][2];
    else if (unit >= FirstBoxUnit && oneRow)
        other = Units.ofCell[first][0];
    else if (unit >= FirstBoxUnit && oneColumn)
        other = Units.ofCell[first][1];
    if (other >= 0 && bitCount(places_[other][digit]) > count)
        pending_.push_back({ std::uint8_t(first), std::uint8_t(digit), Reason::Locked,
            std::uint8_t(unit), std::uint8_t(other) });
}

// Strikes a locked digit from the rest of its other group, if it is still locked there and
// something is left to strike.
void Implications::lockDigitOf(Fact fact)
{
    if (placed_[fact.unit] & digitBit(fact.digit))
        return;
    const auto &others = Units.cells[fact.other];
    const auto inOther
        = [&](int cell) { return std::find(others.begin(), others.end(), cell) != others.end(); };
    int count = 0;
    for (int cell : Units.cells[fact.unit]) {
        if (!(marks_[cell] & digitBit(fact.digit)))
            continue;
        if (!inOther(cell))
            return;
        fact.cell = std::uint8_t(count++ == 0 ? cell : fact.cell);
    }
    if (count < 2 || bitCount(places_[fact.other][fact.digit]) == count)
        return;
    const int index = int(facts_.size());
    facts_.push_back(fact);
    const auto &own = Units.cells[fact.unit];
    for (int cell : others) {
        if (!contradicted() && std::find(own.begin(), own.end(), cell) == own.end())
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
        forEachDigit(
            (*base_)[contradiction_.cell], [&](int digit) { add(contradiction_.cell, digit); });
    } else if (contradiction_.kind == Clash::NoPlace) {
        for (int cell : Units.cells[contradiction_.unit])
            add(cell, contradiction_.digit);
    }
    return found;
}

} // namespace solver
