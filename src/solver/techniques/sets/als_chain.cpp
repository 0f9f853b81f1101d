#include "techniques/finders.h"
#include "techniques/seen_by_all.h"
#include "techniques/sets/set_list.h"

#include <algorithm>
#include <array>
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
        // Per digit z, each set's fewest links from a set that could end a chain striking
        // z (it holds z, and a mark of z sees all of them), up to Far: a chain is followed
        // only while some end is still near enough.
        std::array<std::vector<std::uint8_t>, DigitCount + 1> toEnd {};
        // The chain followed, and the digits its start may strike.
        std::vector<Reached> path;
        DigitSet strikable = 0;
        std::vector<Longer> longer;
        std::vector<std::vector<Elimination>> told; // a chain that strikes the same is not told
    };

    void measureToEnd(Search &search, int z)
    {
        std::vector<std::uint8_t> &distance = search.toEnd[std::size_t(z)];
        distance.assign(search.sets.size(), Far);
        std::vector<std::size_t> layer;
        for (std::size_t set = 0; set < search.sets.size(); ++set) {
            const Set &end = search.sets[set];
            if ((end.digits & digitBit(z)) && !(end.seeingAll[z] & search.places[z]).empty()) {
                distance[set] = 0;
                layer.push_back(set);
            }
        }
        for (std::uint8_t hops = 1; hops < Far && !layer.empty(); ++hops) {
            std::vector<std::size_t> next;
            for (std::size_t set : layer)
                for (const Link &link : search.links[set]) // links go both ways
                    if (distance[link.set] == Far) {
                        distance[link.set] = hops;
                        next.push_back(link.set);
                    }
            layer = std::move(next);
        }
    }

    // Whether a chain through `set` may still end at a set that strikes a digit of the start
    // with at most `hops` more links.
    bool endNear(const Search &search, std::size_t set, std::size_t hops)
    {
        bool near = false;
        forEachDigit(search.strikable,
            [&](int z) { near = near || search.toEnd[std::size_t(z)][set] <= hops; });
        return near;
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
        const int firstJoin = search.path[1].join;
        DigitSet ends = start.digits & last.digits & search.strikable;
        ends &= DigitSet(~digitBit(firstJoin) & ~digitBit(at.join));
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

    bool inPath(const Search &search, std::size_t set)
    {
        return std::any_of(
            search.path.begin(), search.path.end(), [set](Reached at) { return at.set == set; });
    }

    // Depth first from the chain followed, each set met once in it: a set reached along
    // one chain may close another.
    bool follow(Search &search, StepFound &found)
    {
        if (!endsHere(search, found))
            return false;
        const std::size_t hops = MostSets - search.path.size();
        if (hops == 0)
            return true;
        const Reached at = search.path.back();
        for (const Link &link : search.links[at.set]) {
            if (!endNear(search, link.set, hops - 1) || inPath(search, link.set))
                continue;
            for (int join : digitsOf(DigitSet(link.digits & ~digitBit(at.join)))) {
                search.path.push_back({ link.set, join });
                const bool going = follow(search, found);
                search.path.pop_back();
                if (!going)
                    return false;
            }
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
    Search search { marks, list->sets, list->links, {}, {}, {}, 0, {}, {} };
    for (int cell = 0; cell < CellCount; ++cell)
        forEachDigit(marks[cell], [&](int digit) { search.places[digit].add(cell); });
    for (int z = 1; z <= DigitCount; ++z)
        measureToEnd(search, z);
    for (std::size_t start = 0; start < search.sets.size(); ++start) {
        const Set &first = search.sets[start];
        search.strikable = strikableFrom(search, first);
        if (search.strikable == 0 || !endNear(search, start, MostSets - 1))
            continue;
        search.path = { { start, 0 } };
        if (!follow(search, found))
            return false;
    }
    for (const Longer &chain : search.longer)
        if (!tell(search, chain.path, chain.z, found))
            return false;
    return true;
}

} // namespace solver
