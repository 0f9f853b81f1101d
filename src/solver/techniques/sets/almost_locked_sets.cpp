#include "techniques/finders.h"
#include "techniques/seen_by_all.h"
#include "techniques/sets/cell_mask.h"
#include "techniques/units.h"

#include <algorithm>
#include <array>
#include <bit>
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

    // Eight cells, as the solving programs take them: a set of nine would be a whole group.
    constexpr int MaxSetCells = 8;

    struct Set
    {
        std::vector<int> cells; // ascending
        DigitSet digits;
        int unit;
        CellMask mask {};
        // Per digit, its cells in the set, and the cells that see all of them.
        std::array<CellMask, DigitCount + 1> holding {};
        std::array<CellMask, DigitCount + 1> seeingAll {};
    };

    void addMasks(const Candidates &marks, Set &set)
    {
        set.seeingAll.fill(CellMask::all());
        for (int cell : set.cells) {
            set.mask.add(cell);
            forEachDigit(marks[cell], [&](int digit) {
                set.holding[digit].add(cell);
                set.seeingAll[digit] = set.seeingAll[digit] & PeerMasks[cell];
            });
        }
    }

    bool inOneBox(const std::vector<int> &cells)
    {
        return std::all_of(cells.begin(), cells.end(),
            [&](int cell) { return boxOf(cell) == boxOf(cells.front()); });
    }

    // Boxes first: a set of a row or a column that lies in one box was met in the box.
    std::vector<Set> setsOf(const Candidates &marks)
    {
        std::vector<Set> sets;
        for (int unit : ScanOrder) {
            std::vector<int> empty; // ascending, as the group lists its cells
            for (int cell : Units.cells[unit]) {
                if (marks[cell] != 0)
                    empty.push_back(cell);
            }
            // Each choice's digits from the choice without its lowest cell.
            std::array<DigitSet, 1u << BoardSize> digitsOf {};
            for (unsigned chosen = 1; chosen < (1u << empty.size()); ++chosen) {
                const DigitSet digits = digitsOf[chosen & (chosen - 1)]
                    | marks[empty[std::size_t(std::countr_zero(chosen))]];
                digitsOf[chosen] = digits;
                const int size = DigitCounts[chosen]; // counts any nine bits
                if (size > MaxSetCells || digitCount(digits) != size + 1)
                    continue;
                Set set { {}, digits, unit };
                for (std::size_t i = 0; i < empty.size(); ++i) {
                    if (chosen >> i & 1u)
                        set.cells.push_back(empty[i]);
                }
                if (unit < FirstBoxUnit && inOneBox(set.cells))
                    continue;
                addMasks(marks, set);
                sets.push_back(std::move(set));
            }
        }
        return sets;
    }

    bool overlap(const Set &a, const Set &b)
    {
        return !(a.mask & b.mask).empty();
    }

    // Every cell of the digit in one set sees every one in the other.
    bool restricted(const Set &a, const Set &b, int digit)
    {
        return b.holding[digit].within(a.seeingAll[digit]);
    }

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
        for (DigitSet rest = common; rest != 0; rest &= rest - 1) {
            const int z = firstDigit(rest);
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

    // Per set, the sets that share no cell with it and their restricted common digits:
    // those before it, then those after it, each ascending.
    struct Link
    {
        std::size_t set;
        DigitSet digits;
    };
    using Links = std::vector<std::vector<Link>>;

    Links linksOf(const std::vector<Set> &sets)
    {
        Links links(sets.size());
        for (std::size_t a = 0; a < sets.size(); ++a) {
            for (std::size_t b = a + 1; b < sets.size(); ++b) {
                const DigitSet common = sets[a].digits & sets[b].digits;
                if (common == 0 || overlap(sets[a], sets[b]))
                    continue;
                DigitSet linking = 0;
                forEachDigit(common, [&](int digit) {
                    if (restricted(sets[a], sets[b], digit))
                        linking |= digitBit(digit);
                });
                if (linking == 0)
                    continue;
                links[a].push_back({ b, linking });
                links[b].push_back({ a, linking });
            }
        }
        return links;
    }

    // The sets of a position and their links both ways, which ALS-XZ and the wings,
    // tried one after the other on the same position, both take: the thread's last.
    struct SetsAndLinks
    {
        Candidates marks {};
        bool made = false;
        std::vector<Set> sets;
        Links links;
    };

    const SetsAndLinks &setsAndLinks(const Candidates &marks)
    {
        thread_local SetsAndLinks last;
        if (!last.made || last.marks != marks) {
            last.marks = marks;
            last.sets = setsOf(marks);
            last.links = linksOf(last.sets);
            last.made = true;
        }
        return last;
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
                for (DigitSet xs = partners[i].digits; xs != 0; xs &= xs - 1) {
                    const int x = firstDigit(xs);
                    for (DigitSet ys = partners[j].digits & ~digitBit(x); ys != 0; ys &= ys - 1) {
                        const int y = firstDigit(ys);
                        if (!struckBy(marks, Technique::AlsXyWing, { &a, &b, &sets[pivot] },
                                { x, y }, found))
                            return false;
                    }
                }
            }
        }
        return true;
    }

} // namespace

bool findAlsXz(const Grid &, const Candidates &marks, StepFound found)
{
    const SetsAndLinks &tables = setsAndLinks(marks);
    const std::vector<Set> &sets = tables.sets;
    const Links &links = tables.links;
    for (std::size_t a = 0; a < sets.size(); ++a) {
        for (const Link &link : links[a]) {
            if (link.set < a)
                continue; // each pair once, from its first set
            const Set &b = sets[link.set];
            if (!strikesAny(marks, sets[a], b, sets[a].digits & b.digits & ~link.digits)
                && digitCount(link.digits) < 2)
                continue;
            for (DigitSet xs = link.digits; xs != 0; xs &= xs - 1) {
                const int x = firstDigit(xs);
                if (!struckBy(marks, Technique::AlsXz, { &sets[a], &b }, { x }, found))
                    return false;
            }
        }
    }
    return true;
}

bool findAlsXyWing(const Grid &, const Candidates &marks, StepFound found)
{
    const SetsAndLinks &tables = setsAndLinks(marks);
    const std::vector<Set> &sets = tables.sets;
    const Links &links = tables.links;
    for (std::size_t pivot = 0; pivot < sets.size(); ++pivot) {
        if (!wingAround(marks, sets, links, pivot, found))
            return false;
    }
    return true;
}

} // namespace solver
