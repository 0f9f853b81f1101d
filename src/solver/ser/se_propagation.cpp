#include "ser/se_propagation.h"

#include "ser/se_implied_at_once.h"

#include <algorithm>

namespace solver::se {
namespace {

    // The marks an ancestor count has met, shared by every count of the
    // thread: one per propagation would cost more than the propagation.
    struct AncestorScratch
    {
        std::vector<unsigned> seen = std::vector<unsigned>(PotentialCount);
        std::vector<int> todo;
        unsigned epoch = 0;

        unsigned nextEpoch()
        {
            if (++epoch == 0) {
                std::fill(seen.begin(), seen.end(), 0);
                epoch = 1;
            }
            return epoch;
        }
    };

} // namespace

namespace {

    // The tables of the thread's propagations that have ended, for the next.
    std::vector<Implications::Tables> &spareTables()
    {
        thread_local std::vector<Implications::Tables> spares;
        return spares;
    }

} // namespace

Implications::Implications()
{
    std::vector<Tables> &spares = spareTables();
    if (spares.empty()) {
        tables_.first.assign(PotentialCount, -1);
        tables_.count.assign(PotentialCount, 0);
    } else {
        tables_ = std::move(spares.back());
        spares.pop_back();
    }
}

Implications::~Implications()
{
    release();
}

Implications::Implications(Implications &&other) noexcept
    : tables_(std::move(other.tables_))
{ }

Implications &Implications::operator=(Implications &&other) noexcept
{
    release();
    tables_ = std::move(other.tables_);
    return *this;
}

void Implications::release()
{
    if (tables_.first.empty())
        return; // moved from
    for (int potential : tables_.found)
        tables_.first[potential] = -1;
    tables_.parents.clear();
    tables_.found.clear();
    spareTables().push_back(std::move(tables_));
    tables_.first.clear();
}

int Implications::ancestorCount(int potential) const
{
    thread_local AncestorScratch scratch;
    const unsigned epoch = scratch.nextEpoch();
    std::vector<int> &todo = scratch.todo;
    todo.assign(1, potential);
    scratch.seen[potential] = epoch;
    int count = 0;
    while (!todo.empty()) {
        const int next = todo.back();
        todo.pop_back();
        ++count;
        for (int k = 0; k < tables_.count[next]; ++k) {
            const int parent = tables_.parents[tables_.first[next] + k];
            if (scratch.seen[parent] != epoch) {
                scratch.seen[parent] = epoch;
                todo.push_back(parent);
            }
        }
    }
    return count;
}

void Implications::add(int potential, const int *parents, int count)
{
    tables_.first[potential] = std::int16_t(tables_.parents.size());
    tables_.count[potential] = std::uint8_t(count);
    tables_.parents.insert(tables_.parents.end(), parents, parents + count);
    tables_.found.push_back(potential);
}

namespace {

    // The marks still to follow, first in first out: each mark comes in once at
    // most, so what has gone out is kept rather than moved.
    class MarkQueue
    {
    public:
        bool empty() const { return head_ == marks_.size(); }
        void push(int mark) { marks_.push_back(mark); }
        int pop() { return marks_[head_++]; }
        void clear()
        {
            marks_.clear();
            head_ = 0;
        }

    private:
        std::vector<int> marks_;
        std::size_t head_ = 0;
    };

    // What one propagation works in, kept from one to the next of the thread
    // to spare their allocations: propagations are many and mostly short.
    struct Workspace
    {
        MarkQueue ons;
        MarkQueue offs;
        Made made;
    };

    Workspace &clearedWorkspace()
    {
        thread_local Workspace workspace;
        workspace.ons.clear();
        workspace.offs.clear();
        return workspace;
    }

    // One propagation: the marks still to follow, on and off, and what they implied.
    class Propagator
    {
    public:
        Propagator(const Candidates &marks, int start, Links links)
            : workspace_(clearedWorkspace())
            , marks_(marks)
            , current_(marks)
            , originalPlaces_(placesOf(marks))
            , currentPlaces_(originalPlaces_)
            , links_(links)
            , statics_(links.dynamic ? nullptr : &staticLinks().of(marks))
        {
            result_.implied.add(start, nullptr, 0);
            (isOn(start) ? ons_ : offs_).push(start);
        }

        Propagation run()
        {
            while ((!ons_.empty() || !offs_.empty()) && !result_.contradiction)
                follow(nextMark());
            return std::move(result_);
        }

    private:
        // SE's chains take an implied mark on as soon as there is one; its forcing
        // chains of one kind take every mark on, then every mark off, in turn.
        int nextMark()
        {
            if (onsInTurn_ ? ons_.empty() : offs_.empty())
                onsInTurn_ = !onsInTurn_;
            MarkQueue &from
                = (links_.untilContradiction ? !ons_.empty() : onsInTurn_) ? ons_ : offs_;
            return from.pop();
        }

        void follow(int from)
        {
            if (!links_.dynamic) {
                const std::vector<int> &next = statics_->implied(from, links_);
                for (std::size_t i = 0; i < next.size() && !result_.contradiction; ++i)
                    imply(next[i], &from, 1);
                return;
            }
            made_.clear();
            if (isOn(from))
                onToOff(current_, from, links_, made_);
            else
                offToOn({ marks_, current_, originalPlaces_, currentPlaces_ }, from, links_,
                    &result_.implied, made_);
            if (!isOn(from) && links_.dynamic) {
                current_[cellOfPotential(from)] &= DigitSet(~digitBit(digitOfPotential(from)));
                currentPlaces_.strike(cellOfPotential(from), digitOfPotential(from));
            }
            for (std::size_t i = 0; i < made_.potentials.size() && !result_.contradiction; ++i) {
                const int first = i == 0 ? 0 : made_.ends[i - 1];
                imply(made_.potentials[i], made_.parents.data() + first, made_.ends[i] - first);
            }
        }

        void imply(int potential, const int *parents, int count)
        {
            Implications &implied = result_.implied;
            if (implied.has(potential))
                return;
            implied.add(potential, parents, count);
            if (implied.has(conjugate(potential)) && links_.untilContradiction)
                result_.contradiction = { conjugate(potential), potential };
            else
                (isOn(potential) ? ons_ : offs_).push(potential);
        }

        Workspace &workspace_;
        MarkQueue &ons_ = workspace_.ons;
        MarkQueue &offs_ = workspace_.offs;
        Made &made_ = workspace_.made;
        const Candidates &marks_;
        Candidates current_;
        PlaceTable originalPlaces_; // a copy: the next propagation's position may differ
        PlaceTable currentPlaces_;
        Links links_;
        StaticLinks *statics_; // for a static propagation: its links, worked out once
        Propagation result_;
        bool onsInTurn_ = true;
    };

} // namespace

Propagation propagate(const Candidates &marks, int start, Links links)
{
    return Propagator(marks, start, links).run();
}

} // namespace solver::se
