#include "techniques/forcing/implications.h"

#include "techniques/forcing/forcing_step.h"
#include "techniques/group_places.h"

namespace solver {

Implications::Implications(const Grid &digits, const Candidates &marks)
    : base_(&marks)
    , digits_(digits)
    , marks_(marks)
{
    for (int unit = 0; unit < UnitCount; ++unit) {
        for (int cell : Units.cells[unit]) {
            placed_[unit] |= digits[cell] != 0 ? digitBit(digits[cell]) : 0;
            forEachDigit(marks[cell], [&](int digit) { ++places_[unit][digit]; });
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
        if (digits_[fact.cell] == 0 && (marks_[fact.cell] & digitBit(fact.digit)))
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
        const int unit = fact.reason == Reason::HiddenSingle ? fact.unit : -1;
        branch.deductions.push_back({ fact.cell, fact.digit, unit });
        if (fact.reason == Reason::Nested)
            branch.deductions.back().proof.push_back(proofs_.at(index)->inner);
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
    for (int unit : Units.ofCell[cell]) {
        const int left = --places_[unit][digit];
        if ((placed_[unit] & digitBit(digit)) || left > 1)
            continue;
        if (left == 0) {
            contradiction_ = { Clash::NoPlace, 0, unit, digit };
            return;
        }
        for (int other : digitCells(marks_, unit, digit))
            pending_.push_back({ std::uint8_t(other), std::uint8_t(digit), Reason::HiddenSingle,
                std::uint8_t(unit) });
    }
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
