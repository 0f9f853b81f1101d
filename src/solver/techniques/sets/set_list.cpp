#include "techniques/sets/set_list.h"

#include "techniques/units.h"

#include <algorithm>
#include <bit>

namespace solver::als {
namespace {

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

Links linksOf(const std::vector<Set> &sets, bool bothWays)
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
            if (bothWays)
                links[b].push_back({ a, linking });
        }
    }
    return links;
}

std::shared_ptr<const SetList> setListOf(const Candidates &marks)
{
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
