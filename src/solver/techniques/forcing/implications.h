#pragma once

#include "grid.h"
#include "step.h"
#include "techniques/units.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// One branch of a forcing chain or net: what follows, by singles alone, from
// assuming a digit in a cell. Every digit it places is a fact that keeps the
// reason it follows, so the branch can be written down and checked; so is a
// digit locked where a box meets a line (a grouped node). A nested
// branch also strikes, when singles stall, a digit whose own branch (by
// singles) runs into a contradiction. A linear branch takes only the singles
// and locked digits that follow from one fact alone: each link of a forcing chain.
namespace solver {

enum class Reason : std::uint8_t { Assumed, NakedSingle, HiddenSingle, Nested, Locked };

struct Fact
{
    std::uint8_t cell;
    std::uint8_t digit;
    Reason reason;
    // For a hidden single, the group where the digit has no other place; for a locked
    // digit, the group whose places of it all lie in `other`, and `cell` the first of them.
    std::uint8_t unit;
    std::uint8_t other = 0;
    // In a linear branch, the one fact this one follows from; else -1, read from the marks.
    std::int16_t via = -1;
};

// Why a nested branch struck a digit: the facts of its own that the inner
// branch used, and the inner branch's steps to its contradiction.
struct NestedProof
{
    std::vector<int> parents;
    Branch inner;
};

class Implications
{
public:
    // NoFact: a mark that was already off in the position.
    static constexpr std::int16_t NoFact = -1;

    enum class Links { Any, Single };
    Implications(const Grid &digits, const Candidates &marks, Links links = Links::Any);

    // Places the digit and deduces until nothing more follows or a contradiction;
    // nested, tries branches of its own from cells of up to `nestedUpTo` digits.
    void assume(int cell, int digit, int nestedUpTo = 0);

    const std::vector<Fact> &facts() const { return facts_; }
    // The facts as a branch of a step, with its contradiction if any.
    Branch written(const std::vector<int> &facts) const;
    const Contradiction &contradiction() const { return contradiction_; }
    bool contradicted() const { return contradiction_.kind != Clash::None; }
    const Grid &digits() const { return digits_; }
    const Candidates &marks() const { return marks_; }
    // The fact whose digit took the mark off, or NoFact.
    int struckBy(int cell, int digit) const { return struckBy_[cell][digit]; }
    // The facts that the fact follows from directly.
    std::vector<int> parents(int fact) const;
    template<typename Visit>
    void forEachParent(int fact, Visit &&visit) const
    {
        const Fact &f = facts_[fact];
        if (f.via != NoFact) {
            visit(f.via);
            return;
        }
        const auto add = [&](int cell, int digit) {
            const int by = struckBy_[cell][digit];
            if (((*base_)[cell] & digitBit(digit)) && by != NoFact && by < fact)
                visit(by);
        };
        if (f.reason == Reason::Nested) {
            for (int by : proofs_.at(fact)->parents)
                visit(by);
        } else if (f.reason == Reason::NakedSingle) {
            for (DigitSet others = (*base_)[f.cell] & ~digitBit(f.digit); others != 0;
                 others &= others - 1)
                add(f.cell, firstDigit(others));
        } else if (f.reason == Reason::HiddenSingle) {
            for (int cell : Units.cells[f.unit]) {
                if (cell != f.cell)
                    add(cell, f.digit);
            }
        } else if (f.reason == Reason::Locked) {
            // Only the places outside the other group: those inside may go or stay.
            for (int cell : Units.cells[f.unit]) {
                if (!inUnit(cell, f.other))
                    add(cell, f.digit);
            }
        }
    }
    // The facts that the contradiction follows from directly.
    std::vector<int> contradictionParents() const;
    // Whether the fact's digit, placed or locked, takes the mark of the digit from the cell.
    bool takes(int fact, int cell, int digit) const;
    // A locked digit's places: those the position gives it where its two groups meet.
    std::vector<int> groupOf(int fact) const;

private:
    void deduce();
    bool strikeByNestedBranch(int upTo);
    void recordNested(const Implications &inner, int cell, int digit);
    void placeDigitOf(const Fact &fact);
    void lockDigitOf(Fact fact);
    void lookForLock(int unit, int digit);
    void strike(int cell, int digit, int by);
    void lookForSingles(int cell, int digit);
    void linkFrom(int by, int unit, int digit);
    void linksFromTaken(int cell, int digit, int by);
    // For Links::Single, the fact that left the cell one digit, or NotOne; else NoFact.
    static constexpr std::int16_t NotOne = -2;
    std::int16_t nakedPremise(int cell) const;

    const Candidates *base_; // the marks of the position
    Links links_;
    Grid digits_;
    Candidates marks_;
    std::array<DigitSet, UnitCount> placed_ {};
    // How many cells of each group still have each digit among their marks.
    std::array<std::array<std::int8_t, DigitCount + 1>, UnitCount> places_ {};
    // The places the position gives each digit in each group, as a mask (see group_places.h).
    std::array<std::array<std::uint16_t, DigitCount + 1>, UnitCount> basePlaces_ {};
    std::array<std::array<std::int16_t, DigitCount + 1>, CellCount> struckBy_;
    // For each group and digit, the groups it was found locked in (see lockBit).
    std::array<std::array<std::uint8_t, DigitCount + 1>, UnitCount> locked_ {};
    // The groups that linkFrom has read for the last fact and digit it was given.
    std::int16_t linkedBy_ = NoFact;
    std::uint8_t linkedDigit_ = 0;
    std::uint32_t linkedUnits_ = 0;
    std::vector<Fact> facts_;
    std::vector<Fact> pending_;
    std::map<int, std::shared_ptr<const NestedProof>> proofs_; // shared by the inner copies
    Contradiction contradiction_;
};

} // namespace solver
