/*
 * Builds the almost locked sets of one set of marks and the links between them. setsOf takes each
 * group's empty cells, keeps every choice of up to MaxSetCells of them whose marks number one more
 * than the cells, and gives each set per-digit masks. linksOf indexes the sets by the first place
 * of each digit, so that each set is tested only against sets that can be restricted with it.
 * setListOf runs both and keeps the result per thread.
 */
#include "techniques/sets/set_list.h"

#include "techniques/units.h"

#include <algorithm>
#include <bit>

namespace solver::als {
namespace {

    // seeingAll starts as every cell and is narrowed by the peers of each place of the digit, so
    // it ends as the cells that see all of them; a digit the set lacks keeps every cell.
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

} // namespace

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
        // Removing the lowest bit of a choice gives a smaller choice that is already filled in.
        // For example, 0b110 takes the digits of 0b100 and adds the marks of empty[1].
        for (unsigned chosen = 1; chosen < (1u << empty.size()); ++chosen) {
            const DigitSet digits = digitsOf[chosen & (chosen - 1)]
                | marks[empty[std::size_t(std::countr_zero(chosen))]];
            digitsOf[chosen] = digits;
            const int size = DigitCounts[chosen]; // counts any nine bits
            // A single cell with two marks passes as a set of one.
            if (size > MaxSetCells || digitCount(digits) != size + 1)
                continue;
            Set set { {}, digits, unit };
            for (std::size_t i = 0; i < empty.size(); ++i) {
                if (chosen >> i & 1u)
                    set.cells.push_back(empty[i]);
            }
            // Such a line choice is also a choice of that box's empty cells, with the same digits,
            // so each set is listed once, under the box.
            if (unit < FirstBoxUnit && inOneBox(set.cells))
                continue;
            addMasks(marks, set);
            sets.push_back(std::move(set));
        }
    }
    return sets;
}

namespace {

    // Per digit and cell, the sets whose first place of the digit is that cell: a set whose
    // places of a digit all see another's lies among those listed at the cells that see them.
    using FirstPlaces = std::array<std::array<std::vector<std::size_t>, CellCount>, DigitCount + 1>;

    FirstPlaces firstPlacesOf(const std::vector<Set> &sets)
    {
        FirstPlaces first;
        for (std::size_t index = 0; index < sets.size(); ++index)
            forEachDigit(sets[index].digits, [&](int digit) {
                bool listed = false;
                // Cells come in ascending order, so only the lowest place is listed.
                sets[index].holding[digit].forEachCell([&](int cell) {
                    if (!listed)
                        first[std::size_t(digit)][std::size_t(cell)].push_back(index);
                    listed = true;
                });
            });
        return first;
    }

    // The sets after `a` sharing no cell with it, with their restricted common digits,
    // ascending.
    std::vector<Link> linksAfter(
        const std::vector<Set> &sets, const FirstPlaces &first, std::size_t a)
    {
        std::vector<Link> links;
        const Set &set = sets[a];
        forEachDigit(set.digits, [&](int digit) {
            // Every place of a restricted b lies in seeingAll, its first place too, so each such b
            // is met under exactly one of these cells per digit.
            set.seeingAll[digit].forEachCell([&](int cell) {
                for (std::size_t b : first[std::size_t(digit)][std::size_t(cell)])
                    if (b > a && !overlap(set, sets[b]) && restricted(set, sets[b], digit))
                        links.push_back({ b, digitBit(digit) });
            });
        });
        // Sorting by set and then OR-ing neighbours gives one link per set that carries all its
        // restricted digits.
        std::sort(
            links.begin(), links.end(), [](const Link &x, const Link &y) { return x.set < y.set; });
        std::vector<Link> merged;
        for (const Link &link : links) {
            if (!merged.empty() && merged.back().set == link.set)
                merged.back().digits |= link.digits;
            else
                merged.push_back(link);
        }
        return merged;
    }

} // namespace

Links linksOf(const std::vector<Set> &sets, bool bothWays)
{
    const auto first = std::make_unique<FirstPlaces>(firstPlacesOf(sets));
    Links links(sets.size());
    for (std::size_t a = 0; a < sets.size(); ++a) {
        for (const Link &link : linksAfter(sets, *first, a)) {
            links[a].push_back(link);
            // links[b] gets its reverse links while the earlier sets are handled, before b's own
            // forward links, so the earlier sets come first.
            if (bothWays)
                links[link.set].push_back({ a, link.digits });
        }
    }
    return links;
}

std::shared_ptr<const SetList> setListOf(const Candidates &marks)
{
    // The list is rebuilt only when the marks differ from the last call's; holders of an older
    // list keep it alive.
    thread_local std::shared_ptr<const SetList> last;
    if (!last || last->marks != marks) {
        std::vector<Set> sets = setsOf(marks);
        Links links = linksOf(sets, true);
        last
            = std::make_shared<const SetList>(SetList { marks, std::move(sets), std::move(links) });
    }
    return last;
}

} // namespace solver::als
