#include "techniques/forcing/forcing_step.h"

#include <algorithm>
#include <cstdint>

// A forcing chain or net written down: each branch's needed facts, and the
// path from its assumption to its end as a chain of strong and weak links.
namespace solver {
namespace {

    int factAt(const Implications &branch, int cell)
    {
        const auto &facts = branch.facts();
        for (std::size_t i = 0; i < facts.size(); ++i) {
            if (facts[i].cell == cell && facts[i].reason != Reason::Locked)
                return int(i);
        }
        return Implications::NoFact;
    }

    // The facts that the end follows from: the conclusion when `atConclusion`, else the
    // contradiction.
    std::vector<int> seedsOf(
        const Implications &branch, const std::optional<Conclusion> &end, bool atConclusion)
    {
        if (!atConclusion || !end)
            return branch.contradictionParents();
        return { end->placed ? factAt(branch, end->cell) : branch.struckBy(end->cell, end->digit) };
    }

    bool reaches(const Implications &branch, const Conclusion &end)
    {
        if (end.placed)
            return branch.digits()[end.cell] == end.digit
                && factAt(branch, end.cell) != Implications::NoFact;
        return branch.struckBy(end.cell, end.digit) != Implications::NoFact;
    }

    struct Behind
    {
        std::vector<int> facts; // when listed
        std::size_t size = 0;
        bool linear = true; // each fact follows from one other alone
        bool over = false; // more than `most`: the facts are not all there
    };

    // What factsBehind works in, kept by the thread: a path weighs branches
    // hundreds of thousands of times.
    struct BehindScratch
    {
        std::vector<char> needed;
        std::vector<int> open;
    };

    // The facts that the seeds follow from, the assumption first, as far as the bound lets.
    Behind factsBehind(const Implications &branch, const std::vector<int> &seeds, Bound bound)
    {
        thread_local BehindScratch scratch;
        std::vector<char> &needed = scratch.needed;
        std::vector<int> &open = scratch.open;
        needed.assign(branch.facts().size(), 0);
        open.assign(seeds.begin(), seeds.end());
        needed[0] = 1; // the assumption
        std::size_t count = 1;
        Behind behind;
        while (!open.empty()) {
            const int fact = open.back();
            open.pop_back();
            if (fact == Implications::NoFact || needed[fact])
                continue;
            needed[fact] = 1;
            int parents = 0;
            branch.forEachParent(fact, [&](int reason) {
                open.push_back(reason);
                ++parents;
            });
            behind.linear = behind.linear && parents <= 1;
            if (++count > bound.most && !(bound.linearGoesOn && behind.linear))
                return { {}, 0, false, true };
        }
        behind.size = count;
        if (!bound.listed)
            return behind;
        behind.facts.reserve(count);
        for (std::size_t i = 0; i < needed.size(); ++i) {
            if (needed[i])
                behind.facts.push_back(int(i));
        }
        return behind;
    }

    // The marks that `from` struck and that left `to` as a single: the places of the digit in
    // the group of `to` that it took, one cell or a grouped node.
    ChainNode struckBetween(const Implications &branch, int from, int to)
    {
        const Fact &fact = branch.facts()[to];
        if (fact.reason == Reason::HiddenSingle || fact.reason == Reason::Locked) {
            ChainNode struck { {}, fact.digit };
            for (int cell : Units.cells[fact.unit]) {
                const bool place = fact.reason == Reason::HiddenSingle ? cell != fact.cell
                                                                       : !inUnit(cell, fact.other);
                const int by = branch.struckBy(cell, fact.digit);
                const bool taken = fact.via != Implications::NoFact
                    ? by != Implications::NoFact && branch.takes(from, cell, fact.digit)
                    : by == from;
                if (place && taken)
                    struck.cells.push_back(cell);
            }
            std::sort(struck.cells.begin(), struck.cells.end());
            if (!struck.cells.empty())
                return struck;
        }
        for (int digit = 1; digit <= DigitCount; ++digit) {
            if (digit != fact.digit && branch.struckBy(fact.cell, digit) == from)
                return { { fact.cell }, digit };
        }
        return { { fact.cell }, fact.digit };
    }

    ChainNode nodeOf(const Implications &branch, int fact)
    {
        const Fact &f = branch.facts()[fact];
        if (f.reason == Reason::Locked)
            return { branch.groupOf(fact), f.digit };
        return { { f.cell }, f.digit };
    }

    // From the assumption to the end along each fact's first reason.
    Chain pathOf(const Implications &branch, const Conclusion &end, bool atConclusion)
    {
        const std::vector<int> seeds = seedsOf(branch, end, atConclusion);
        std::vector<int> path;
        for (int fact = seeds.empty() ? 0 : seeds.front(); fact != Implications::NoFact;) {
            path.push_back(fact);
            const std::vector<int> reasons = branch.parents(fact);
            fact = reasons.empty() ? Implications::NoFact : reasons.front();
        }
        std::reverse(path.begin(), path.end());
        // A path from a digit struck by a nested branch starts at that digit, off.
        Chain chain { { nodeOf(branch, path.front()) }, {} };
        for (std::size_t i = 1; i < path.size(); ++i) {
            if (i > 1 || branch.facts()[path.front()].reason != Reason::Nested) {
                chain.nodes.push_back(struckBetween(branch, path[i - 1], path[i]));
                chain.links.push_back(LinkKind::Weak);
            }
            chain.nodes.push_back(nodeOf(branch, path[i]));
            chain.links.push_back(LinkKind::Strong);
        }
        if (atConclusion && !end.placed) {
            chain.nodes.push_back({ { end.cell }, end.digit });
            chain.links.push_back(LinkKind::Weak);
        }
        return chain;
    }

    // The cells that the branch names, with those of its nested branches.
    void addCells(const Branch &branch, std::vector<int> &cells)
    {
        for (const Deduction &deduction : branch.deductions) {
            cells.push_back(deduction.cell);
            cells.insert(cells.end(), deduction.group.begin(), deduction.group.end());
            for (const Branch &inner : deduction.proof)
                addCells(inner, cells);
        }
        if (branch.contradiction.kind == Clash::EmptyCell)
            cells.push_back(branch.contradiction.cell);
    }

} // namespace

std::vector<int> neededFacts(const Implications &branch, const std::optional<Conclusion> &end)
{
    return factsBehind(branch, seedsOf(branch, end, !branch.contradicted()), {}).facts;
}

BranchEnd endOf(const Implications &branch, const Conclusion &conclusion, Bound bound)
{
    const bool held = !branch.contradicted();
    Behind first = factsBehind(branch, seedsOf(branch, conclusion, held), bound);
    if (held || !reaches(branch, conclusion))
        return { std::move(first.facts), first.size, first.linear, held, first.over };
    Behind verdict = factsBehind(branch, seedsOf(branch, conclusion, true), bound);
    const bool better = first.over
        || (!verdict.over
            && (verdict.linear != first.linear ? verdict.linear : verdict.size < first.size));
    if (better)
        return { std::move(verdict.facts), verdict.size, verdict.linear, true, verdict.over };
    return { std::move(first.facts), first.size, first.linear, false, first.over };
}

Step forcingStep(const Premise &premise, const Conclusion &conclusion, Technique technique)
{
    Step step { technique, {}, {}, {}, std::nullopt, {} };
    for (const Implications *branch : premise.branches) {
        const BranchEnd end = endOf(*branch, conclusion, {});
        step.branches.push_back(branch->written(end.facts));
        if (end.atConclusion)
            step.branches.back().contradiction = {};
        step.chains.push_back(pathOf(*branch, conclusion, end.atConclusion));
        step.digits.push_back(step.branches.back().deductions.front().digit);
        addCells(step.branches.back(), step.cells);
    }
    std::sort(step.cells.begin(), step.cells.end());
    step.cells.erase(std::unique(step.cells.begin(), step.cells.end()), step.cells.end());
    std::sort(step.digits.begin(), step.digits.end());
    step.digits.erase(std::unique(step.digits.begin(), step.digits.end()), step.digits.end());
    if (premise.unit >= 0)
        step.units.push_back(premise.unit);
    if (conclusion.placed)
        step.placement = Placement { conclusion.cell, conclusion.digit };
    else
        step.eliminations.push_back({ conclusion.cell, conclusion.digit });
    return step;
}

} // namespace solver
