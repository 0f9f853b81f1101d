#include "ser/se_propagation.h"

#include "techniques/units.h"

#include <deque>

namespace solver::se {
namespace {

    using Made = std::vector<std::pair<int, std::vector<int>>>;

    Made onToOff(const Candidates &current, int on, Links links)
    {
        const int cell = cellOfPotential(on);
        const int digit = digitOfPotential(on);
        Made made;
        if (links.cells) {
            forEachDigit(DigitSet(current[cell] & ~digitBit(digit)), [&](int other) {
                made.push_back({ potentialOf(cell, other, false), { on } });
            });
        }
        for (int peer : Units.peers[cell]) {
            if (current[peer] & digitBit(digit))
                made.push_back({ potentialOf(peer, digit, false), { on } });
        }
        return made;
    }

    // The marks the assumption has struck from `cells`, which the one left rests on too.
    void addStruck(std::vector<int> &parents, const Candidates &original, const Candidates &current,
        int cell, int digit, const Implications &implied)
    {
        if ((original[cell] & ~current[cell] & digitBit(digit))
            && implied.has(potentialOf(cell, digit, false)))
            parents.push_back(potentialOf(cell, digit, false));
    }

    Made offToOn(const Candidates &original, const Candidates &current, int off, Links links,
        const Implications &implied)
    {
        const int cell = cellOfPotential(off);
        const int digit = digitOfPotential(off);
        Made made;
        const DigitSet others = DigitSet(current[cell] & ~digitBit(digit));
        if (links.cells && digitCount(current[cell]) == 2 && (current[cell] & digitBit(digit))) {
            std::vector<int> parents { off };
            forEachDigit(original[cell],
                [&](int d) { addStruck(parents, original, current, cell, d, implied); });
            made.push_back({ potentialOf(cell, firstDigit(others), true), parents });
        }
        for (int k = 0; k < 3 && links.groups; ++k) {
            const int unit = Units.ofCell[cell][k];
            int left = -1;
            int count = 0;
            for (int other : Units.cells[unit]) {
                if (other != cell && (current[other] & digitBit(digit))) {
                    left = other;
                    ++count;
                }
            }
            if (count != 1)
                continue;
            std::vector<int> parents { off };
            for (int other : Units.cells[unit])
                addStruck(parents, original, current, other, digit, implied);
            made.push_back({ potentialOf(left, digit, true), parents });
        }
        return made;
    }

} // namespace

int Implications::ancestorCount(int potential) const
{
    std::vector<char> seen(PotentialCount);
    std::vector<int> todo { potential };
    int count = 0;
    while (!todo.empty()) {
        const int next = todo.back();
        todo.pop_back();
        if (seen[next])
            continue;
        seen[next] = 1;
        ++count;
        todo.insert(todo.end(), parents_[next].begin(), parents_[next].end());
    }
    return count;
}

void Implications::addStart(int potential)
{
    starts_[potential] = 1;
    found_.push_back(potential);
}

void Implications::add(int potential, std::vector<int> parents)
{
    parents_[potential] = std::move(parents);
    found_.push_back(potential);
}

Propagation propagate(const Candidates &marks, int start, Links links)
{
    Candidates current = marks;
    Propagation result;
    Implications &implied = result.implied;
    implied.addStart(start);
    std::deque<int> ons;
    std::deque<int> offs;
    (isOn(start) ? ons : offs).push_back(start);
    while (!ons.empty() || !offs.empty()) {
        const bool fromOn = !ons.empty();
        const int from = fromOn ? ons.front() : offs.front();
        (fromOn ? ons : offs).pop_front();
        const Made made = fromOn ? onToOff(current, from, links)
                                 : offToOn(marks, current, from, links, implied);
        if (!fromOn && links.dynamic)
            current[cellOfPotential(from)] &= DigitSet(~digitBit(digitOfPotential(from)));
        for (const auto &[potential, parents] : made) {
            const bool clash = implied.has(conjugate(potential)) && !implied.has(potential);
            if (clash && links.untilContradiction) {
                implied.add(potential, parents);
                result.contradiction = { conjugate(potential), potential };
                return result;
            }
            if (!implied.has(potential)) {
                implied.add(potential, parents);
                (isOn(potential) ? ons : offs).push_back(potential);
            }
        }
    }
    return result;
}

} // namespace solver::se
