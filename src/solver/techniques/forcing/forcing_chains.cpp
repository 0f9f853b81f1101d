#include "techniques/finders.h"
#include "techniques/forcing/forcing_step.h"
#include "techniques/group_places.h"

#include <algorithm>
#include <cstdint>
#include <memory>

// Forcing chains and nets: from each case of a premise, the digits that
// follow by singles; what all the cases agree on is true, and a case that
// runs into a contradiction is false. The simplest such step is a chain
// before a net, then a placement that two cases or more reach, then the one
// with the fewest facts to check.
namespace solver {
namespace {

    // No puzzle with fewer givens has one solution.
    constexpr int MinimalGivens = 17;

    // One branch for each mark that is on: the digit assumed in its cell.
    class BranchTable
    {
    public:
        BranchTable(const Grid &digits, const Candidates &marks, Implications::Links links)
        {
            const Implications unassumed(
                digits, marks, links); // copied: counting places costs more
            for (int cell = 0; cell < CellCount; ++cell) {
                for (int digit : digitsOf(marks[cell])) {
                    auto &branch = table_[cell * (DigitCount + 1) + digit];
                    branch = std::make_unique<Implications>(unassumed);
                    branch->assume(cell, digit);
                }
            }
        }
        const Implications *at(int cell, int digit) const
        {
            return table_[cell * (DigitCount + 1) + digit].get();
        }

    private:
        std::array<std::unique_ptr<Implications>, CellCount *(DigitCount + 1)> table_;
    };

    std::vector<Premise> premisesOf(
        const Grid &digits, const Candidates &marks, const BranchTable &table)
    {
        std::vector<Premise> premises;
        for (int cell = 0; cell < CellCount; ++cell) {
            for (int digit : digitsOf(marks[cell])) {
                if (table.at(cell, digit)->contradicted())
                    premises.push_back({ Technique::ContradictionChain, { table.at(cell, digit) },
                        cell, -1, digit });
            }
        }
        for (int cell = 0; cell < CellCount; ++cell) {
            if (digitCount(marks[cell]) < 2)
                continue;
            Premise premise { Technique::CellForcingChain, {}, cell, -1, 0 };
            for (int digit : digitsOf(marks[cell]))
                premise.branches.push_back(table.at(cell, digit));
            premises.push_back(premise);
        }
        for (int unit : ScanOrder) {
            for (int digit = 1; digit <= DigitCount; ++digit) {
                Premise premise { Technique::UnitForcingChain, {}, -1, unit, digit };
                for (int cell : digitCells(marks, unit, digit))
                    premise.branches.push_back(table.at(cell, digit));
                if (premise.branches.size() >= 2 && !(placedIn(digits, unit) & digitBit(digit)))
                    premises.push_back(premise);
            }
        }
        return premises;
    }

    // What every branch that holds agrees on and the position still lacks.
    std::vector<Conclusion> conclusionsOf(
        const Premise &premise, const Grid &digits, const Candidates &marks)
    {
        if (premise.technique == Technique::ContradictionChain)
            return { { premise.cell, premise.digit, false } };
        std::vector<const Implications *> holding;
        for (const Implications *branch : premise.branches) {
            if (!branch->contradicted())
                holding.push_back(branch);
        }
        std::vector<Conclusion> found;
        if (holding.empty())
            return found; // the position has no solution
        for (int cell = 0; cell < CellCount; ++cell) {
            if (digits[cell] != 0)
                continue;
            const int digit = holding.front()->digits()[cell];
            bool placed = digit != 0;
            DigitSet struck = marks[cell];
            for (const Implications *branch : holding) {
                placed = placed && branch->digits()[cell] == digit;
                struck &= ~branch->marks()[cell] & ~digitBit(branch->digits()[cell]);
            }
            if (placed)
                found.push_back({ cell, digit, true });
            forEachDigit(struck, [&](int gone) { found.push_back({ cell, gone, false }); });
        }
        return found;
    }

    // A placement that two or more cases of its premise reach, the others running into a
    // contradiction: where only one holds, the placement is that case's, and the
    // contradictions' own chains tell it more simply.
    bool agreedPlacement(const Premise &premise, const Conclusion &conclusion)
    {
        return conclusion.placed && premise.technique != Technique::ContradictionChain
            && std::count_if(premise.branches.begin(), premise.branches.end(),
                   [](const Implications *branch) { return !branch->contradicted(); })
            >= 2;
    }

    struct Candidate
    {
        const Premise *premise = nullptr;
        Conclusion conclusion {};
        bool linear = false;
        std::size_t size = 0;
        bool agreed = false; // see agreedPlacement

        Technique technique() const { return linear ? premise->technique : Technique::ForcingNet; }

        // Chains before nets, then a placement that every branch reaches, then the fewest
        // facts, then the simpler kind, then a placement. Such a placement first, as solvers
        // take it: it strikes a digit from every peer, where a contradiction strikes one mark,
        // and the path then needs fewer forcing steps.
        bool simplerThan(const Candidate &other) const
        {
            if (!other.premise)
                return true;
            if (linear != other.linear)
                return linear;
            if (agreed != other.agreed)
                return agreed;
            if (size != other.size)
                return size < other.size;
            if (technique() != other.technique())
                return technique() < other.technique();
            return conclusion.placed && !other.conclusion.placed;
        }
    };

    // Gives up, returning an unweighed candidate, once it cannot be simpler than `best`
    // or once it is a net where none may be taken. Past a chain found, only a chain of no
    // more facts can be simpler, and past a net found, a chain or a net of no more facts,
    // so the facts are counted only that far, or for a chain on. An agreed placement past
    // anything else found is weighed as though none were found: any chain of it is simpler.
    Candidate weigh(
        const Premise &premise, const Conclusion &conclusion, Candidate best, bool netsTaken)
    {
        const bool agreed = agreedPlacement(premise, conclusion);
        if (best.premise && best.linear && best.agreed && !agreed)
            return {};
        if (best.premise && agreed && !best.agreed)
            best = best.linear ? Candidate { best.premise, conclusion, true, SIZE_MAX, true }
                               : Candidate {};
        const bool chainFound = best.premise && best.linear;
        const bool netFound = best.premise && !best.linear;
        Candidate candidate { &premise, conclusion, true, 0, agreed };
        for (const Implications *branch : premise.branches) {
            const std::size_t most
                = best.premise ? best.size - std::min(best.size, candidate.size) : SIZE_MAX;
            const BranchEnd end
                = endOf(*branch, conclusion, { most, netFound && candidate.linear, false });
            if (end.over)
                return {};
            candidate.size += end.size;
            candidate.linear = candidate.linear && end.linear;
            const bool beaten
                = best.premise && candidate.size > best.size && (!candidate.linear || best.linear);
            if (beaten || (!candidate.linear && (chainFound || !netsTaken)))
                return {};
        }
        return candidate;
    }

    // Every conclusion of every premise but the simplest, chain or net as its branches are.
    bool theRest(const std::vector<Premise> &premises, const Grid &digits, const Candidates &marks,
        const Candidate &best, Technique hardest, StepFound found, bool chainsTold = true)
    {
        const bool netsTaken = hardest >= Technique::ForcingNet;
        for (const Premise &premise : premises) {
            if (premise.technique > hardest)
                continue;
            for (const Conclusion &conclusion : conclusionsOf(premise, digits, marks)) {
                const Candidate candidate = weigh(premise, conclusion, {}, netsTaken);
                if (!candidate.premise || (candidate.linear && !chainsTold))
                    continue; // a net where none may be taken, or a chain told already
                const bool same = &premise == best.premise
                    && conclusion.cell == best.conclusion.cell
                    && conclusion.digit == best.conclusion.digit
                    && conclusion.placed == best.conclusion.placed;
                if (!same && !found(forcingStep(premise, conclusion, candidate.technique())))
                    return false;
            }
        }
        return true;
    }

} // namespace

bool findForcingChain(const Grid &digits, const Candidates &marks, StepFound found)
{
    return findForcingChainUpTo(digits, marks, Technique::ForcingNet, found);
}

namespace {

    // The simplest step of the premises, chains only unless `netsTaken`.
    Candidate simplestOf(const std::vector<Premise> &premises, const Grid &digits,
        const Candidates &marks, Technique hardest, bool netsTaken)
    {
        Candidate best;
        for (const Premise &premise : premises) {
            if (premise.technique > hardest)
                continue;
            for (const Conclusion &conclusion : conclusionsOf(premise, digits, marks)) {
                const Candidate candidate = weigh(premise, conclusion, best, netsTaken);
                if (candidate.premise && candidate.simplerThan(best))
                    best = candidate;
            }
        }
        return best;
    }

} // namespace

// Chains first, from branches that take only the links of one fact each: a branch that takes
// every single may reach a contradiction sooner by a net and hide the chain behind it.
bool findForcingChainUpTo(
    const Grid &digits, const Candidates &marks, Technique hardest, StepFound found)
{
    const auto linear = std::make_unique<BranchTable>(digits, marks, Implications::Links::Single);
    const std::vector<Premise> chains = premisesOf(digits, marks, *linear);
    const Candidate chain = simplestOf(chains, digits, marks, hardest, false);
    if (chain.premise) {
        if (!found(forcingStep(*chain.premise, chain.conclusion, chain.technique())))
            return false;
        if (!theRest(chains, digits, marks, chain, hardest, found))
            return false;
    }
    if (hardest < Technique::ForcingNet)
        return true;
    const auto table = std::make_unique<BranchTable>(digits, marks, Implications::Links::Any);
    const std::vector<Premise> premises = premisesOf(digits, marks, *table);
    const Candidate best
        = chain.premise ? Candidate {} : simplestOf(premises, digits, marks, hardest, true);
    if (best.premise && !found(forcingStep(*best.premise, best.conclusion, best.technique())))
        return false;
    return theRest(premises, digits, marks, best, hardest, found, !chain.premise);
}

bool nestedNet(const Grid &digits, const Candidates &marks, int nestedUpTo, StepFound found);

bool findNestedForcingNet(const Grid &digits, const Candidates &marks, StepFound found)
{
    // Below 17 digits a board has many solutions, where nested nets cost the most
    // (every branch runs to the end) and find the least.
    if (std::count_if(digits.begin(), digits.end(), [](int digit) { return digit != 0; })
        < MinimalGivens)
        return true;
    // Cells with fewer digits first: their branches reach furthest. The inner
    // branches from the cells of two digits alone first, as they most often suffice.
    for (int nestedUpTo : { 2, DigitCount }) {
        if (!nestedNet(digits, marks, nestedUpTo, found))
            return false;
    }
    return true;
}

bool nestedNet(const Grid &digits, const Candidates &marks, int nestedUpTo, StepFound found)
{
    for (int size = 2; size <= DigitCount; ++size) {
        for (int cell = 0; cell < CellCount; ++cell) {
            if (digitCount(marks[cell]) != size)
                continue;
            for (int digit : digitsOf(marks[cell])) {
                Implications branch(digits, marks);
                branch.assume(cell, digit, nestedUpTo);
                if (branch.contradicted()) {
                    const Premise premise { Technique::ContradictionChain, { &branch }, cell, -1,
                        digit };
                    if (!found(forcingStep(
                            premise, { cell, digit, false }, Technique::NestedForcingNet)))
                        return false;
                }
            }
        }
    }
    return true;
}

} // namespace solver
