#include "techniques/finders.h"
#include "techniques/seen_by_all.h"
#include "techniques/sets/set_list.h"
#include "techniques/units.h"

#include <algorithm>
#include <array>
#include <span>

// Almost locked sets: a few cells of one group that hold one digit more
// than there are cells. Take one digit away and the rest is locked in them.
// Two sets whose cells of a digit x all see each other hold x at most once
// between them (x is a restricted common digit), so one of them is locked
// without x. ALS-XZ: then any other digit z of both lies in one of them. ALS-XY-wing:
// a third set joins the two by restricted digits x and y; were z in neither,
// the first would hold x, the third y, and the second would lack a digit.
namespace solver {
namespace {

    using namespace als;

    // The marks of z in cells outside the sets that see every z of both.
    std::vector<Elimination> struck(const Candidates &marks, const Set &a, const Set &b, int z)
    {
        std::array<int, 2 * MaxSetCells> holders;
        std::size_t count = 0;
        for (const Set *set : { &a, &b }) {
            for (int cell : set->cells) {
                if (marks[cell] & digitBit(z))
                    holders[count++] = cell;
            }
        }
        return seenByAll(marks, z, std::span(holders).first(count));
    }

    // Whether some digit of `common` has a mark in a cell that sees all of it in both sets:
    // the cheap test before a step is made.
    bool strikesAny(const Candidates &marks, const Set &a, const Set &b, DigitSet common)
    {
        bool any = false;
        forEachDigit(common, [&](int z) {
            (a.seeingAll[z] & b.seeingAll[z]).forEachCell([&](int cell) {
                any = any || (marks[cell] & digitBit(z));
            });
        });
        return any;
    }

    // Each z of both sets, but x and y, that strikes a mark.
    bool struckBy(const Candidates &marks, Technique technique,
        const std::vector<const Set *> &sets, std::vector<int> linking, StepFound found)
    {
        const Set &a = *sets[0], &b = *sets[1];
        DigitSet common = a.digits & b.digits;
        for (int digit : linking)
            common &= DigitSet(~digitBit(digit));
        for (int z : digitsOf(common)) {
            std::vector<Elimination> gone = struck(marks, a, b, z);
            if (gone.empty())
                continue;
            Step step { technique, {}, linking, {}, std::nullopt, std::move(gone) };
            step.digits.push_back(z);
            for (const Set *set : sets) {
                step.units.push_back(set->unit);
                step.sets.push_back(set->cells);
                step.cells.insert(step.cells.end(), set->cells.begin(), set->cells.end());
            }
            std::sort(step.cells.begin(), step.cells.end());
            if (!found(std::move(step)))
                return false;
        }
        return true;
    }

    bool wingAround(const Candidates &marks, const std::vector<Set> &sets, const Links &links,
        std::size_t pivot, StepFound found)
    {
        const std::vector<Link> &partners = links[pivot]; // ascending
        for (std::size_t i = 0; i < partners.size(); ++i) {
            for (std::size_t j = i + 1; j < partners.size(); ++j) {
                const Set &a = sets[partners[i].set], &b = sets[partners[j].set];
                if (overlap(a, b))
                    continue;
                if (!strikesAny(marks, a, b, a.digits & b.digits))
                    continue;
                for (int x : digitsOf(partners[i].digits)) {
                    for (int y : digitsOf(partners[j].digits & ~digitBit(x))) {
                        if (!struckBy(marks, Technique::AlsXyWing, { &a, &b, &sets[pivot] },
                                { x, y }, found))
                            return false;
                    }
                }
            }
        }
        return true;
    }

    // Marks of the set's digits but the two joining ones, in cells outside both sets that see
    // every place of the digit in the set.
    void lockedRest(const Candidates &marks, const Set &set, const Set &other, DigitSet joining,
        std::vector<Elimination> &gone)
    {
        forEachDigit(DigitSet(set.digits & ~joining), [&](int digit) {
            set.seeingAll[digit].forEachCell([&](int cell) {
                if ((marks[cell] & digitBit(digit)) && !other.mask.has(cell))
                    gone.push_back({ cell, digit });
            });
        });
    }

    // Two sets joined by two digits: a set holding both would leave the other two digits
    // short, so each holds one of them and all its other digits.
    Step doublyLinked(const Candidates &marks, const Set &a, const Set &b, DigitSet joining)
    {
        Step step { Technique::DoublyLinkedAlsXz, {}, digitsOf(joining), { a.unit, b.unit },
            std::nullopt, {} };
        for (int digit : step.digits)
            for (Elimination gone : struck(marks, a, b, digit))
                step.eliminations.push_back(gone);
        lockedRest(marks, a, b, joining, step.eliminations);
        lockedRest(marks, b, a, joining, step.eliminations);
        std::sort(
            step.eliminations.begin(), step.eliminations.end(), [](Elimination x, Elimination y) {
                return std::pair(x.cell, x.digit) < std::pair(y.cell, y.digit);
            });
        step.eliminations.erase(std::unique(step.eliminations.begin(), step.eliminations.end()),
            step.eliminations.end());
        step.sets = { a.cells, b.cells };
        step.cells = a.cells;
        step.cells.insert(step.cells.end(), b.cells.begin(), b.cells.end());
        std::sort(step.cells.begin(), step.cells.end());
        return step;
    }

} // namespace

bool findAlsXz(const Grid &, const Candidates &marks, StepFound found)
{
    const std::shared_ptr<const SetList> list = setListOf(marks);
    const std::vector<Set> &sets = list->sets;
    const Links &links = list->links;
    for (std::size_t a = 0; a < sets.size(); ++a) {
        for (const Link &link : links[a]) {
            if (link.set < a) // met from the other set
                continue;
            const Set &b = sets[link.set];
            if (!strikesAny(marks, sets[a], b, sets[a].digits & b.digits & ~link.digits)
                && digitCount(link.digits) < 2)
                continue;
            for (int x : digitsOf(link.digits)) {
                if (!struckBy(marks, Technique::AlsXz, { &sets[a], &b }, { x }, found))
                    return false;
            }
        }
    }
    return true;
}

bool findDoublyLinkedAlsXz(const Grid &, const Candidates &marks, StepFound found)
{
    const std::shared_ptr<const SetList> list = setListOf(marks);
    const std::vector<Set> &sets = list->sets;
    for (std::size_t a = 0; a < sets.size(); ++a) {
        for (const Link &link : list->links[a]) {
            if (link.set < a || digitCount(link.digits) != 2) // met from the other set
                continue;
            Step step = doublyLinked(marks, sets[a], sets[link.set], link.digits);
            if (!step.eliminations.empty() && !found(std::move(step)))
                return false;
        }
    }
    return true;
}

bool findAlsXyWing(const Grid &, const Candidates &marks, StepFound found)
{
    const std::shared_ptr<const SetList> list = setListOf(marks);
    const std::vector<Set> &sets = list->sets;
    const Links &links = list->links;
    for (std::size_t pivot = 0; pivot < sets.size(); ++pivot) {
        if (!wingAround(marks, sets, links, pivot, found))
            return false;
    }
    return true;
}

} // namespace solver
