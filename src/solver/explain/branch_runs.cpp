/*
 * Replays a forcing branch on the position's marks to turn its deductions into runs of linked
 * nodes for display. Each fact (the assumption, a placement, a locked digit or a mark struck by a
 * nested proof) gets an index in BranchState::facts. struckBy records the first fact to strike
 * each mark, so every later deduction's reasons can be traced back to the facts behind them.
 * itemsOf places the assumption, then, for each deduction, collects the struck marks it rests on.
 * Writer draws weak links to those marks from their facts, and a strong link leads on to the new
 * fact before it is applied. Nested proofs are replayed on a copy of the state.
 */
#include "explain/branch_runs.h"

#include "techniques/units.h"

#include <algorithm>
#include <map>

namespace solver {
namespace {

    // Sentinel in struckBy for a mark that no fact has struck.
    constexpr std::int16_t NoFact = -1;

    // A mark struck, and the fact that struck it.
    struct Struck
    {
        int cell;
        int digit;
        // Index into BranchState::facts, or NoFact.
        int by;
    };

    // The marks whose loss the deduction (or the clash, cell or group) rests on.
    std::vector<Struck> marksOff(
        const BranchState &state, const std::vector<int> &cells, int digit, int except = 0)
    {
        std::vector<Struck> off;
        for (int cell : cells) {
            // Iterates the position's marks rather than what is left, because struck marks stay in
            // marks and are told apart only by struckBy.
            forEachDigit(state.marks[cell], [&](int d) {
                if ((digit == 0 || d == digit) && d != except)
                    off.push_back({ cell, d, state.struckBy[cell][d] });
            });
        }
        return off;
    }

    std::vector<int> cellsOfUnit(int unit, int except = -1)
    {
        std::vector<int> cells;
        for (int cell : Units.cells[unit])
            if (cell != except)
                cells.push_back(cell);
        return cells;
    }

    std::vector<int> cellsOfUnitBut(int unit, const std::vector<int> &group)
    {
        std::vector<int> cells;
        for (int cell : Units.cells[unit])
            if (std::find(group.begin(), group.end(), cell) == group.end())
                cells.push_back(cell);
        return cells;
    }

    std::vector<Struck> reasonsOf(const BranchState &state, const Deduction &deduction)
    {
        // For a lock, the reasons are the digit's marks in the locking unit outside the group.
        // With no unit, they are the cell's other digits. Otherwise, they are the digit's other
        // places in the unit.
        if (deduction.lockedIn >= 0)
            return marksOff(
                state, cellsOfUnitBut(deduction.unit, deduction.group), deduction.digit);
        if (deduction.unit < 0)
            return marksOff(state, { deduction.cell }, 0, deduction.digit);
        return marksOff(state, cellsOfUnit(deduction.unit, deduction.cell), deduction.digit);
    }

    std::vector<Struck> reasonsOf(const BranchState &state, const Contradiction &clash)
    {
        // An empty cell rests on all its marks; any other clash rests on the digit's marks across
        // the clash's unit.
        if (clash.kind == Clash::EmptyCell)
            return marksOff(state, { clash.cell }, 0);
        return marksOff(state, cellsOfUnit(clash.unit), clash.digit);
    }

    void strike(BranchState &state, int cell, int digit, int by)
    {
        // Only marks present in the position are recorded, and only the first fact to strike one
        // keeps it, so the reason points to the earliest fact.
        if ((state.marks[cell] & digitBit(digit)) && state.struckBy[cell][digit] == NoFact)
            state.struckBy[cell][digit] = std::int16_t(by);
    }

    void place(BranchState &state, int cell, int digit)
    {
        // The index is taken before the push, so it equals the new fact's position.
        const int fact = int(state.facts.size());
        state.facts.push_back({ { cell }, { digit } });
        state.placed.push_back(true);
        forEachDigit(state.marks[cell], [&](int d) {
            if (d != digit)
                strike(state, cell, d, fact);
        });
        // Every peer loses the placed digit.
        for (int peer : Units.peers[cell])
            strike(state, peer, digit, fact);
    }

    // The digit locked in the group's cells: a true fact of several cells, striking the
    // digit from the rest of the group they lock it in.
    void lock(BranchState &state, const Deduction &deduction)
    {
        const int fact = int(state.facts.size());
        state.facts.push_back({ deduction.group, { deduction.digit } });
        state.placed.push_back(true);
        for (int cell : cellsOfUnitBut(deduction.lockedIn, deduction.group))
            strike(state, cell, deduction.digit, fact);
    }

    void strikeByProof(BranchState &state, int cell, int digit)
    {
        const int fact = int(state.facts.size());
        state.facts.push_back({ { cell }, { digit } });
        // Recorded as not placed, so strikeFrom writes no run from it: the proof's mark is a node
        // already known false.
        state.placed.push_back(false);
        strike(state, cell, digit, fact);
    }

    // The marks one fact struck, as one node: one cell's digits or one digit's cells.
    RunNode nodeOf(const std::vector<Struck> &marks)
    {
        RunNode node;
        for (const Struck &mark : marks) {
            node.cells.push_back(mark.cell);
            node.digits.push_back(mark.digit);
        }
        // Each list is sorted and deduplicated: marks (r,3) and (r,7) of one cell give cells {r}
        // and digits {3,7}.
        for (auto *list : { &node.cells, &node.digits }) {
            std::sort(list->begin(), list->end());
            list->erase(std::unique(list->begin(), list->end()), list->end());
        }
        return node;
    }

    // Writes the runs that strike the marks, each fact's from its node, the open run's
    // continued; gives the item whose run ends at the last node written.
    class Writer
    {
    public:
        Writer(const BranchState &state, std::vector<BranchItem> &items, int &openFact)
            : state_(state)
            , items_(items)
            , openFact_(openFact)
        { }

        // The marks struck, by fact, the open run's fact first so that its run goes on.
        void strikes(const std::vector<Struck> &marks)
        {
            // The map orders the other facts by index, so runs come out in fact order.
            std::map<int, std::vector<Struck>> byFact;
            for (const Struck &mark : marks)
                byFact[mark.by].push_back(mark);
            const int open = openFact_;
            // The open fact goes first so that its run, still the last item, is the one continued.
            if (byFact.count(open))
                strikeFrom(open, byFact[open]);
            for (const auto &[fact, struck] : byFact)
                if (fact != open)
                    strikeFrom(fact, struck);
        }

        // One run from the node of all the marks to the node they leave true.
        void strongTo(const std::vector<Struck> &marks, RunNode left)
        {
            // A new run is started unless the last item is a plain run already ending at this
            // node. When all the marks came from one fact, strikes has just ended that fact's run
            // at nodeOf(marks), so the strong link continues it. This requires items_ to be
            // non-empty, which itemsOf ensures.
            if (items_.back().nested || !(items_.back().run.nodes.back() == nodeOf(marks)))
                items_.push_back({ Run { { nodeOf(marks) }, {} } });
            Run &run = items_.back().run;
            run.nodes.push_back(std::move(left));
            run.links.push_back(LinkKind::Strong);
        }

    private:
        void strikeFrom(int fact, const std::vector<Struck> &struck)
        {
            // No run is written for marks no fact struck or for proof marks, and the open run is
            // closed.
            if (fact == NoFact || !state_.placed[std::size_t(fact)]) {
                openFact_ = NoFact; // a proof's mark is a node of its own, already false
                return;
            }
            // A fact other than the open one starts a new run at the fact's own node.
            if (fact != openFact_)
                items_.push_back({ Run { { state_.facts[std::size_t(fact)] }, {} } });
            Run &run = items_.back().run;
            run.nodes.push_back(nodeOf(struck));
            run.links.push_back(LinkKind::Weak);
            // Whether or not a run was continued, after one weak link no later fact continues a
            // run through openFact.
            openFact_ = NoFact;
        }

        const BranchState &state_;
        std::vector<BranchItem> &items_;
        int &openFact_;
    };

} // namespace

Candidates liveMarksOf(const Grid &digits, const Candidates &marks)
{
    // Each cell's marks are masked by the candidates its digits allow, which clears filled cells
    // and peers of placed digits.
    const Candidates allowed = candidatesOf(digits);
    Candidates live {};
    for (int cell = 0; cell < CellCount; ++cell)
        live[cell] = marks[cell] & allowed[cell];
    return live;
}

BranchState startState(const Candidates &live)
{
    BranchState state;
    state.marks = live;
    // Zero-filling would make every mark look struck by fact 0, the assumption, so every entry
    // starts as NoFact.
    for (auto &cell : state.struckBy)
        cell.fill(NoFact);
    return state;
}

std::vector<BranchItem> itemsOf(
    const Branch &branch, BranchState &state, const std::optional<Elimination> &verdict)
{
    std::vector<BranchItem> items;
    const Deduction &assumed = branch.deductions.front();
    // The first run starts at the assumption's node.
    items.push_back({ Run { { { { assumed.cell }, { assumed.digit } } }, {} } });
    // Set to the index place is about to give the assumption, so the first strikes by it continue
    // that first run.
    int openFact = int(state.facts.size());
    place(state, assumed.cell, assumed.digit);
    Writer writer(state, items, openFact);
    for (std::size_t i = 1; i < branch.deductions.size(); ++i) {
        const Deduction &deduction = branch.deductions[i];
        if (!deduction.proof.empty()) {
            // The proof runs on a copy so that its placements do not change the outer state. Only
            // its result is kept, by strikeByProof.
            BranchState inner = state;
            items.push_back({ {}, &deduction.proof.front(),
                itemsOf(deduction.proof.front(), inner, std::nullopt) });
            // The nested item now sits last, so the next strikes cannot continue a run.
            openFact = NoFact;
            strikeByProof(state, deduction.cell, deduction.digit);
            continue;
        }
        const std::vector<Struck> marks = reasonsOf(state, deduction);
        writer.strikes(marks);
        const int fact = int(state.facts.size());
        // Set to the index that lock or place is about to give the new fact, so the next strikes
        // by it continue the run strongTo just ended there.
        openFact = fact;
        if (deduction.lockedIn >= 0) {
            writer.strongTo(marks, { deduction.group, { deduction.digit } });
            lock(state, deduction);
            continue;
        }
        writer.strongTo(marks, { { deduction.cell }, { deduction.digit } });
        place(state, deduction.cell, deduction.digit);
    }
    // The branch ends on the marks its contradiction rests on or, without one, on the fact that
    // struck the verdict's mark.
    if (branch.contradiction.kind != Clash::None)
        writer.strikes(reasonsOf(state, branch.contradiction));
    else if (verdict)
        writer.strikes(
            { { verdict->cell, verdict->digit, state.struckBy[verdict->cell][verdict->digit] } });
    return items;
}

} // namespace solver
