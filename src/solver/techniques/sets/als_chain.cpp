#include "techniques/finders.h"
#include "techniques/seen_by_all.h"
#include "techniques/sets/set_list.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

// ALS chains: almost locked sets in a row, each joined to the next by a
// restricted common digit, no two joins in turn by the same digit, no two
// sets in turn sharing a cell (sets further apart may share cells, as in
// HoDoKu: each set's lock follows from the one before alone). A digit z of both ends, joining
// neither, lies in one of them: were z in neither, the first would be locked without it and hold
// its join, so the second would lack that join and hold its own, and so on
// until the last, which would lack its join and so hold z. Three sets are
// the ALS-XY-wing, two ALS-XZ; a chain here has four sets or more.
namespace solver {
namespace {

    using namespace als;

    constexpr std::size_t FewestSets = 4;
    // A person follows a chain of five sets; HoDoKu goes no further in most of its steps.
    constexpr std::size_t MostSets = 5;
    constexpr std::uint8_t Far = MostSets;

    // A place in the search: a set, and the digit that joined it to the one before.
    struct Reached
    {
        std::size_t set;
        int join;
    };

    // A chain of the most sets, kept until every shorter one is told.
    struct Longer
    {
        std::vector<Reached> path;
        int z;
    };

    struct Search
    {
        const Candidates &marks;
        const std::vector<Set> &sets;
        const Links &links;
        std::array<CellMask, DigitCount + 1> places {}; // per digit, its marks
        // Per set and number of links h, the digits z for which a set that could end a chain
        // striking z (it holds z, and a mark of z sees all of them) lies at most h links
        // away: a chain is followed only while some end is still near enough.
        std::vector<std::array<DigitSet, MostSets>> near;
        // The chain followed, the digits its start may strike but its first join, and
        // per set, join and length the run of `stamp` that followed it from there: a chain
        // from the same start and first join that meets it again ends where that one did.
        std::vector<Reached> path;
        std::vector<bool> onPath; // per set
        DigitSet strikable = 0;
        int firstJoin = 0;
        std::vector<int> followed;
        int stamp = 0;
        std::vector<Longer> longer;
        std::vector<std::vector<Elimination>> told; // a chain that strikes the same is not told
    };

    // The sets near an end for z, each marked in `near` from its fewest links to one.
    void measureToEnd(Search &search, int z)
    {
        std::vector<std::size_t> layer;
        for (std::size_t set = 0; set < search.sets.size(); ++set) {
            const Set &end = search.sets[set];
            if ((end.digits & digitBit(z)) && !(end.seeingAll[z] & search.places[z]).empty())
                layer.push_back(set);
        }
        for (std::size_t hops = 0; hops < MostSets && !layer.empty(); ++hops) {
            std::vector<std::size_t> next;
            for (std::size_t set : layer)
                for (std::size_t more = hops; more < MostSets; ++more)
                    search.near[set][more] |= digitBit(z);
            if (hops + 1 == MostSets)
                break;
            for (std::size_t set : layer)
                for (const Link &link : search.links[set]) // links go both ways
                    if (!(search.near[link.set][MostSets - 1] & digitBit(z))) {
                        search.near[link.set][MostSets - 1] |= digitBit(z); // met: listed once
                        next.push_back(link.set);
                    }
            layer = std::move(next);
        }
    }

    bool endNear(const Search &search, std::size_t set, std::size_t hops)
    {
        return (search.near[set][hops] & search.strikable) != 0;
    }

    Step stepOf(const Search &search, const std::vector<Reached> &path, int z)
    {
        Step step { Technique::AlsChain, {}, {}, {}, std::nullopt, {} };
        std::vector<int> holders;
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Set &set = search.sets[path[i].set];
            if (i > 0)
                step.digits.push_back(path[i].join);
            step.units.push_back(set.unit);
            step.sets.push_back(set.cells);
            step.cells.insert(step.cells.end(), set.cells.begin(), set.cells.end());
            if (i == 0 || i + 1 == path.size())
                set.holding[z].forEachCell([&](int cell) { holders.push_back(cell); });
        }
        step.digits.push_back(z);
        std::sort(step.cells.begin(), step.cells.end());
        step.cells.erase(std::unique(step.cells.begin(), step.cells.end()), step.cells.end());
        std::sort(holders.begin(), holders.end());
        holders.erase(std::unique(holders.begin(), holders.end()), holders.end());
        step.eliminations = seenByAll(search.marks, z, std::span(holders));
        return step;
    }

    // Tells the step unless a chain told before strikes the same marks.
    bool tell(Search &search, const std::vector<Reached> &path, int z, StepFound &found)
    {
        Step step = stepOf(search, path, z);
        if (std::find(search.told.begin(), search.told.end(), step.eliminations)
            != search.told.end())
            return true;
        search.told.push_back(step.eliminations);
        return found(std::move(step));
    }

    // The digits z that the chain followed strikes, ending at its last set: once for each
    // way round, the start being the lower set. Chains of the most sets are kept.
    bool endsHere(Search &search, StepFound &found)
    {
        const Reached first = search.path.front(), at = search.path.back();
        if (search.path.size() < FewestSets || at.set < first.set)
            return true;
        const Set &start = search.sets[first.set], &last = search.sets[at.set];
        DigitSet ends = start.digits & last.digits & search.strikable;
        ends &= DigitSet(~digitBit(at.join));
        for (int z : digitsOf(ends)) {
            if ((start.seeingAll[z] & last.seeingAll[z] & search.places[z]).empty())
                continue;
            if (search.path.size() == MostSets)
                search.longer.push_back({ search.path, z });
            else if (!tell(search, search.path, z, found))
                return false;
        }
        return true;
    }

    // Whether the chain followed meets, at its last set and length, a place that a chain from
    // the same start and first join has followed on from already; marks it followed.
    bool followedBefore(Search &search)
    {
        const Reached at = search.path.back();
        const std::size_t index = (at.set * (DigitCount + 1) + std::size_t(at.join)) * MostSets
            + search.path.size() - 1;
        if (search.followed[index] == search.stamp)
            return true;
        search.followed[index] = search.stamp;
        return false;
    }

    // Depth first from the chain followed, each set met once in it: a set reached along
    // one chain may close another.
    bool follow(Search &search, StepFound &found)
    {
        if (followedBefore(search))
            return true;
        if (!endsHere(search, found))
            return false;
        const std::size_t hops = MostSets - search.path.size();
        if (hops == 0)
            return true;
        const Reached at = search.path.back();
        const DigitSet allowed
            = search.path.size() == 1 ? digitBit(search.firstJoin) : DigitSet(~digitBit(at.join));
        for (const Link &link : search.links[at.set]) {
            const DigitSet joins = link.digits & allowed;
            if (joins == 0 || !endNear(search, link.set, hops - 1) || search.onPath[link.set])
                continue;
            search.onPath[link.set] = true;
            for (DigitSet left = joins; left != 0; left &= DigitSet(left - 1)) {
                search.path.push_back({ link.set, std::countr_zero(left) });
                const bool going = follow(search, found);
                search.path.pop_back();
                if (!going)
                    return false;
            }
            search.onPath[link.set] = false;
        }
        return true;
    }

    // The digits of the start that a mark outside it may give up, seeing all of them.
    DigitSet strikableFrom(const Search &search, const Set &start)
    {
        DigitSet digits = 0;
        forEachDigit(start.digits, [&](int z) {
            if (!(start.seeingAll[z] & search.places[z]).empty())
                digits |= digitBit(z);
        });
        return digits;
    }

} // namespace

bool findAlsChain(const Grid &, const Candidates &marks, StepFound found)
{
    const std::shared_ptr<const SetList> list = setListOf(marks);
    Search search { marks, list->sets, list->links, {}, {}, {}, {}, 0, 0, {}, 0, {}, {} };
    for (int cell = 0; cell < CellCount; ++cell)
        forEachDigit(marks[cell], [&](int digit) { search.places[digit].add(cell); });
    search.near.assign(search.sets.size(), {});
    for (int z = 1; z <= DigitCount; ++z)
        measureToEnd(search, z);
    search.onPath.assign(search.sets.size(), false);
    search.followed.assign(search.sets.size() * (DigitCount + 1) * MostSets, 0);
    for (std::size_t start = 0; start < search.sets.size(); ++start) {
        DigitSet joins = 0;
        for (const Link &link : search.links[start])
            joins |= link.digits;
        const DigitSet strikable = strikableFrom(search, search.sets[start]);
        for (DigitSet left = joins; left != 0; left &= DigitSet(left - 1)) {
            search.firstJoin = std::countr_zero(left);
            search.strikable = strikable & DigitSet(~digitBit(search.firstJoin));
            if (!endNear(search, start, MostSets - 1))
                continue;
            ++search.stamp;
            search.path = { { start, 0 } };
            search.onPath[start] = true;
            if (!follow(search, found))
                return false;
            search.onPath[start] = false;
        }
    }
    for (const Longer &chain : search.longer)
        if (!tell(search, chain.path, chain.z, found))
            return false;
    return true;
}

} // namespace solver
