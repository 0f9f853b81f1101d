#include "techniques/forcing/implications.h"
#include "techniques/forcing/unit_masks.h"
#include "techniques/group_places.h"

#include <algorithm>
#include <bit>

// The links of a linear branch: what one fact alone leaves a group or a cell, read from the
// marks of the position and the marks the fact takes, whichever fact took them first.
namespace solver {

void Implications::linksFromTaken(int cell, int digit, int by)
{
    for (int unit : Units.ofCell[cell]) {
        // What the fact leaves holds the places still open: more than three make no link.
        if (!(placed_[unit] & digitBit(digit)) && places_[unit][digit] <= 3)
            linkFrom(by, unit, digit);
    }
}

// What the fact alone leaves the group of the places the position gives the digit: one place,
// which takes the digit, or the places in one box and line, which lock it there (a grouped
// node), though other facts may have taken some of them since.
void Implications::linkFrom(int by, int unit, int digit)
{
    // What the fact leaves a group rests on the position's marks alone: once a group is enough.
    if (by != linkedBy_ || digit != linkedDigit_) {
        linkedBy_ = std::int16_t(by);
        linkedDigit_ = std::uint8_t(digit);
        linkedUnits_ = 0;
    }
    if (linkedUnits_ & (1u << unit))
        return;
    linkedUnits_ |= 1u << unit;
    const Fact &fact = facts_[std::size_t(by)];
    const bool sameDigit = fact.digit == digit;
    const auto &masks = UnitMasks;
    std::uint16_t taken = 0;
    if (fact.reason == Reason::Locked)
        taken = sameDigit ? masks.meet[unit][fact.other] & ~masks.meet[unit][fact.unit] : 0;
    else if (fact.reason != Reason::Nested) // a placement takes the cell's others, and its peers'
        taken = sameDigit ? masks.seen[fact.cell][unit] : masks.own[fact.cell][unit];
    else // a strike takes its own mark
        taken = sameDigit ? masks.own[fact.cell][unit] : 0;
    const auto left = std::uint16_t(basePlaces_[unit][digit] & ~taken);
    const int count = placeCount(left);
    if (count == 0 || count > 3)
        return;
    const int first = Units.cells[unit][std::countr_zero(unsigned(left))];
    if (count == 1 && (marks_[first] & digitBit(digit)))
        pending_.push_back({ std::uint8_t(first), std::uint8_t(digit), Reason::HiddenSingle,
            std::uint8_t(unit), 0, std::int16_t(by) });
    if (count < 2)
        return;
    const int other = lockingGroup(unit, left, first);
    if (other < 0)
        return;
    // The node is every place the position gives the digit where the two groups meet, though
    // the fact may take some of them too.
    pending_.push_back({ std::uint8_t(first), std::uint8_t(digit), Reason::Locked,
        std::uint8_t(unit), std::uint8_t(other), std::int16_t(by) });
}

// A single of a cell follows from one fact alone only where the position gives the cell two
// digits: no fact takes two digits of one cell but the one placed there.
std::int16_t Implications::nakedPremise(int cell) const
{
    if (links_ == Links::Any)
        return NoFact;
    if (digitCount((*base_)[cell]) != 2)
        return NotOne;
    return struckBy_[cell][firstDigit((*base_)[cell] & ~marks_[cell])];
}

bool Implications::takes(int fact, int cell, int digit) const
{
    const Fact &f = facts_[fact];
    if (f.reason == Reason::Locked)
        return f.digit == digit && inUnit(cell, f.other) && !inUnit(cell, f.unit);
    if (f.reason == Reason::Nested)
        return f.cell == cell && f.digit == digit;
    if (f.cell == cell)
        return f.digit != digit;
    return f.digit == digit && seesEachOther(f.cell, cell);
}

} // namespace solver
