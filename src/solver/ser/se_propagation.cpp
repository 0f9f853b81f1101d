#include "ser/se_propagation.h"

#include "ser/se_places.h"
#include "ser/se_units.h"

#include <bit>

#include <array>

namespace solver::se {
namespace {

    // What one mark implies, each mark with the marks it rests on, kept flat
    // and reused from one mark to the next.
    struct Made
    {
        std::vector<int> potentials;
        std::vector<int> ends; // the parents of potentials[i] end at ends[i]
        std::vector<int> parents;

        void clear()
        {
            potentials.clear();
            ends.clear();
            parents.clear();
        }
        void open(int potential, int parent)
        {
            potentials.push_back(potential);
            parents.push_back(parent);
            ends.push_back(int(parents.size()));
        }
        void addParent(int parent)
        {
            parents.push_back(parent);
            ends.back() = int(parents.size());
        }
    };

    void onToOff(const Candidates &current, int on, Links links, Made &made)
    {
        const int cell = cellOfPotential(on);
        const int digit = digitOfPotential(on);
        if (links.cells) {
            forEachDigit(DigitSet(current[cell] & ~digitBit(digit)),
                [&](int other) { made.open(potentialOf(cell, other, false), on); });
        }
        for (int peer : SePeers[cell]) {
            if (current[peer] & digitBit(digit))
                made.open(potentialOf(peer, digit, false), on);
        }
    }

    // The marks a propagation looks at: the position's, and what is left of
    // them as a dynamic propagation strikes them, each with its places.
    struct Marks
    {
        const Candidates &original;
        const Candidates &current;
        const PlaceTable &originalPlaces;
        const PlaceTable &currentPlaces;
    };

    // A mark the assumption has struck, which the one left rests on too.
    void addStruck(Made &made, const Marks &marks, int cell, int digit, const Implications *implied)
    {
        if ((marks.original[cell] & ~marks.current[cell] & digitBit(digit))
            && implied->has(potentialOf(cell, digit, false)))
            made.addParent(potentialOf(cell, digit, false));
    }

    // The digit's one place left in the group besides `cell` (its k-th group), or -1.
    int otherPlace(const PlaceTable &places, int cell, int k, int digit)
    {
        const int unit = Units.ofCell[cell][k];
        const unsigned others = places.of(unit, digit) & ~(1u << PlaceInUnit[cell][k]);
        return placeCount(others) == 1 ? Units.cells[unit][std::countr_zero(others)] : -1;
    }

    // `implied`: what the propagation has implied so far; none where nothing is struck.
    void offToOn(const Marks &marks, int off, Links links, const Implications *implied, Made &made)
    {
        const int cell = cellOfPotential(off);
        const int digit = digitOfPotential(off);
        const DigitSet current = marks.current[cell];
        if (links.cells && digitCount(current) == 2 && (current & digitBit(digit))) {
            made.open(
                potentialOf(cell, firstDigit(DigitSet(current & ~digitBit(digit))), true), off);
            if (links.dynamic) // only a dynamic propagation strikes marks
                forEachDigit(
                    marks.original[cell], [&](int d) { addStruck(made, marks, cell, d, implied); });
        }
        for (int k : { 2, 0, 1 }) { // SE's order: the box, the row, the column
            if (!links.groups)
                break;
            const int left = otherPlace(marks.currentPlaces, cell, k, digit);
            if (left < 0)
                continue;
            made.open(potentialOf(left, digit, true), off);
            if (!links.dynamic)
                continue;
            const int unit = Units.ofCell[cell][k];
            const unsigned struck
                = marks.originalPlaces.of(unit, digit) & ~marks.currentPlaces.of(unit, digit);
            for (unsigned rest = struck; rest; rest &= rest - 1) {
                const int other = Units.cells[unit][std::countr_zero(rest)];
                if (implied->has(potentialOf(other, digit, false)))
                    made.addParent(potentialOf(other, digit, false));
            }
        }
    }

    // The places of the position's marks: the same position is propagated
    // from each of its marks in turn, so the last one's are kept.
    const PlaceTable &placesOf(const Candidates &marks)
    {
        thread_local Candidates last {};
        thread_local PlaceTable places(last);
        if (marks != last) {
            last = marks;
            places = PlaceTable(marks);
        }
        return places;
    }

} // namespace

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

    // What each mark implies at once, the position as it is, for each kind of link (cells,
    // groups, both): the same for every static propagation of a position and for its
    // loops, thousands in all. Each is worked out the first time it is asked, for the
    // thread's last position.
    class StaticLinks
    {
    public:
        // The links of this position, those of another forgotten.
        StaticLinks &of(const Candidates &marks)
        {
            if (marks != marks_) {
                marks_ = marks;
                for (int slot : touched_)
                    known_[slot] = 0;
                touched_.clear();
            }
            return *this;
        }

        const std::vector<int> &implied(int potential, Links links)
        {
            const int slot
                = ((links.cells ? 1 : 0) + (links.groups ? 2 : 0) - 1) * PotentialCount + potential;
            if (!known_[slot]) {
                made_.clear();
                if (isOn(potential)) {
                    onToOff(marks_, potential, links, made_);
                } else {
                    const PlaceTable &places = placesOf(marks_);
                    offToOn({ marks_, marks_, places, places }, potential, links, nullptr, made_);
                }
                implied_[slot] = made_.potentials;
                known_[slot] = 1;
                touched_.push_back(slot);
            }
            return implied_[slot];
        }

    private:
        static constexpr int Slots = 3 * PotentialCount;
        Candidates marks_ {};
        std::vector<std::vector<int>> implied_ = std::vector<std::vector<int>>(Slots);
        std::vector<char> known_ = std::vector<char>(Slots);
        std::vector<int> touched_;
        Made made_;
    };

    StaticLinks &staticLinks()
    {
        thread_local StaticLinks links;
        return links;
    }

} // namespace

const std::vector<int> &impliedAtOnce(const Candidates &marks, int potential, Links links)
{
    return staticLinks().of(marks).implied(potential, links);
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
