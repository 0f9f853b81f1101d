#include "ser/se_propagation.h"

#include "techniques/units.h"

#include <array>
#include <deque>

namespace solver::se {
namespace {

    // A cell's box, row and column, in the order in which SE's chains look at them.
    std::array<int, 3> seUnitsOf(int cell)
    {
        return { Units.ofCell[cell][2], Units.ofCell[cell][0], Units.ofCell[cell][1] };
    }

    bool inUnit(int cell, int unit)
    {
        const auto &units = Units.ofCell[cell];
        return units[0] == unit || units[1] == unit || units[2] == unit;
    }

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
        // SE's order: the box, then the row, then the column, each cell once
        for (int unit : seUnitsOf(cell)) {
            for (int peer : Units.cells[unit]) {
                const bool seen = peer == cell
                    || (unit != Units.ofCell[cell][2] && inUnit(peer, Units.ofCell[cell][2]));
                if (!seen && (current[peer] & digitBit(digit)))
                    made.open(potentialOf(peer, digit, false), on);
            }
        }
    }

    // A mark the assumption has struck, which the one left rests on too.
    void addStruck(Made &made, const Candidates &original, const Candidates &current, int cell,
        int digit, const Implications &implied)
    {
        if ((original[cell] & ~current[cell] & digitBit(digit))
            && implied.has(potentialOf(cell, digit, false)))
            made.addParent(potentialOf(cell, digit, false));
    }

    // The digit's one place left in the group besides `cell`, or -1.
    int otherPlace(const Candidates &current, int unit, int cell, int digit)
    {
        int left = -1;
        for (int other : Units.cells[unit]) {
            if (other != cell && (current[other] & digitBit(digit))) {
                if (left >= 0)
                    return -1;
                left = other;
            }
        }
        return left;
    }

    void offToOn(const Candidates &original, const Candidates &current, int off, Links links,
        const Implications &implied, Made &made)
    {
        const int cell = cellOfPotential(off);
        const int digit = digitOfPotential(off);
        const DigitSet others = DigitSet(current[cell] & ~digitBit(digit));
        if (links.cells && digitCount(current[cell]) == 2 && (current[cell] & digitBit(digit))) {
            made.open(potentialOf(cell, firstDigit(others), true), off);
            forEachDigit(original[cell],
                [&](int d) { addStruck(made, original, current, cell, d, implied); });
        }
        for (int unit : seUnitsOf(cell)) {
            if (!links.groups)
                break;
            const int left = otherPlace(current, unit, cell, digit);
            if (left < 0)
                continue;
            made.open(potentialOf(left, digit, true), off);
            for (int other : Units.cells[unit])
                addStruck(made, original, current, other, digit, implied);
        }
    }

} // namespace

int Implications::ancestorCount(int potential) const
{
    if (++epoch_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        epoch_ = 1;
    }
    todo_.assign(1, potential);
    seen_[potential] = epoch_;
    int count = 0;
    while (!todo_.empty()) {
        const int next = todo_.back();
        todo_.pop_back();
        ++count;
        for (int k = 0; k < count_[next]; ++k) {
            const int parent = parents_[first_[next] + k];
            if (seen_[parent] != epoch_) {
                seen_[parent] = epoch_;
                todo_.push_back(parent);
            }
        }
    }
    return count;
}

void Implications::add(int potential, const int *parents, int count)
{
    first_[potential] = int(parents_.size());
    count_[potential] = std::uint8_t(count);
    parents_.insert(parents_.end(), parents, parents + count);
    found_.push_back(potential);
}

std::vector<int> impliedAtOnce(const Candidates &marks, int potential, Links links)
{
    static const Implications none;
    Made made;
    if (isOn(potential))
        onToOff(marks, potential, links, made);
    else
        offToOn(marks, marks, potential, links, none, made);
    return made.potentials;
}

namespace {

    // One propagation: the marks still to follow, on and off, and what they implied.
    class Propagator
    {
    public:
        Propagator(const Candidates &marks, int start, Links links)
            : marks_(marks)
            , current_(marks)
            , links_(links)
        {
            result_.implied.add(start, nullptr, 0);
            (isOn(start) ? ons_ : offs_).push_back(start);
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
            std::deque<int> &from
                = (links_.untilContradiction ? !ons_.empty() : onsInTurn_) ? ons_ : offs_;
            const int mark = from.front();
            from.pop_front();
            return mark;
        }

        void follow(int from)
        {
            made_.clear();
            if (isOn(from))
                onToOff(current_, from, links_, made_);
            else
                offToOn(marks_, current_, from, links_, result_.implied, made_);
            if (!isOn(from) && links_.dynamic)
                current_[cellOfPotential(from)] &= DigitSet(~digitBit(digitOfPotential(from)));
            for (std::size_t i = 0; i < made_.potentials.size() && !result_.contradiction; ++i)
                imply(made_.potentials[i], i == 0 ? 0 : made_.ends[i - 1], made_.ends[i]);
        }

        void imply(int potential, int firstParent, int endParent)
        {
            Implications &implied = result_.implied;
            if (implied.has(potential))
                return;
            implied.add(potential, made_.parents.data() + firstParent, endParent - firstParent);
            if (implied.has(conjugate(potential)) && links_.untilContradiction)
                result_.contradiction = { conjugate(potential), potential };
            else
                (isOn(potential) ? ons_ : offs_).push_back(potential);
        }

        const Candidates &marks_;
        Candidates current_;
        Links links_;
        Propagation result_;
        std::deque<int> ons_;
        std::deque<int> offs_;
        Made made_;
        bool onsInTurn_ = true;
    };

} // namespace

Propagation propagate(const Candidates &marks, int start, Links links)
{
    return Propagator(marks, start, links).run();
}

} // namespace solver::se
