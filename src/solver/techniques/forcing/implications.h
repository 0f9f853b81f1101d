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
// singles) runs into a contradiction.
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

    Implications(const Grid &digits, const Candidates &marks);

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

    const Candidates *base_; // the marks of the position
    Grid digits_;
    Candidates marks_;
    std::array<DigitSet, UnitCount> placed_ {};
    // The cells of each group (bit k: its k-th cell) that still have each digit among their
    // marks, a placed digit's own cell kept.
    std::array<std::array<std::uint16_t, DigitCount + 1>, UnitCount> places_ {};
    std::array<std::array<std::int16_t, DigitCount + 1>, CellCount> struckBy_;
    std::vector<Fact> facts_;
    std::vector<Fact> pending_;
    std::map<int, std::shared_ptr<const NestedProof>> proofs_; // shared by the inner copies
    Contradiction contradiction_;
};

} // namespace solver
