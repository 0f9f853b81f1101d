#include "techniques/finders.h"
#include "techniques/seen_by_all.h"
#include "techniques/sets/set_list.h"

#include <algorithm>
#include <array>
#include <span>

// ALS chains: almost locked sets in a row, each joined to the next by a
// restricted common digit, no two joins in turn by the same digit, no two
// sets sharing a cell. A digit z of both ends, joining neither, lies in one
// of them: were z in neither, the first would be locked without it and hold
// its join, so the second would lack that join and hold its own, and so on
// until the last, which would lack its join and so hold z. Three sets are
// the ALS-XY-wing, two ALS-XZ; a chain here has four sets or more.
namespace solver {
namespace {

    using namespace als;

    constexpr std::size_t FewestSets = 4;
    // A person follows a chain of five sets; HoDoKu goes no further in most of its steps.
    constexpr std::size_t MostSets = 5;

    // A place in the search: a set, and the digit that joined it to the one before.
    struct Reached
    {
        std::size_t set;
        int join;
    };

    struct Search
    {
        const Candidates &marks;
        const std::vector<Set> &sets;
        const Links &links;
        std::array<CellMask, DigitCount + 1> places {}; // per digit, its marks
        // Per set and join, the place it was reached from in the run that `seen` stamps;
        // the start, of join 0, from none.
        std::vector<int> parent, seen;
        int stamp = 0;
    };

    int indexOf(Reached at)
    {
        return int(at.set) * (DigitCount + 1) + at.join;
    }

    // The sets from the start to `at`, first to last, with the digits joining them.
    std::vector<Reached> pathTo(const Search &search, Reached at)
    {
        std::vector<Reached> path { at };
        for (int index = indexOf(at); search.parent[std::size_t(index)] >= 0;) {
            index = search.parent[std::size_t(index)];
            path.push_back({ std::size_t(index / (DigitCount + 1)), index % (DigitCount + 1) });
        }
        std::reverse(path.begin(), path.end());
        return path;
    }

    bool disjoint(const Search &search, const std::vector<Reached> &path)
    {
        for (std::size_t i = 0; i < path.size(); ++i)
            for (std::size_t j = i + 1; j < path.size(); ++j)
                if (overlap(search.sets[path[i].set], search.sets[path[j].set]))
                    return false;
        return true;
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
        step.eliminations = seenByAll(search.marks, z, std::span(holders));
        return step;
    }

    // The steps of a chain from the start that ends at `at`, once for each way round: the
    // start is the lower set.
    // A chain of the most sets, kept until every shorter one is told.
    struct Longer
    {
        std::vector<Reached> path;
        int z;
    };

    // The digits z that a chain from the start, whose first join is `firstJoin`, may
    // strike when it ends at `at`, once for each way round: the start is the lower set.
    template<typename Visit>
    bool endsAt(const Search &search, std::size_t start, int firstJoin, Reached at, Visit &&visit)
    {
        const Set &first = search.sets[start], &last = search.sets[at.set];
        if (at.set < start)
            return true;
        DigitSet ends = first.digits & last.digits;
        ends &= DigitSet(~digitBit(firstJoin) & ~digitBit(at.join));
        for (int z : digitsOf(ends)) {
            if ((first.seeingAll[z] & last.seeingAll[z] & search.places[z]).empty())
                continue;
            std::vector<Reached> path = pathTo(search, at);
            if (disjoint(search, path) && !visit(std::move(path), z))
                return false;
        }
        return true;
    }

    void reach(Search &search, Reached from, Reached to, std::vector<Reached> &next)
    {
        const auto index = std::size_t(indexOf(to));
        if (search.seen[index] == search.stamp)
            return;
        search.seen[index] = search.stamp;
        search.parent[index] = indexOf(from);
        next.push_back(to);
    }

    // Whether some digit of the start but its first join has a mark outside it that sees
    // every place of the digit in it: else no chain from it strikes anything.
    bool mayStrike(const Search &search, const Set &first, int firstJoin)
    {
        for (int z : digitsOf(DigitSet(first.digits & ~digitBit(firstJoin))))
            if (!(first.seeingAll[z] & search.places[z]).empty())
                return true;
        return false;
    }

    // Breadth first from the start, whose first join is `firstJoin`: the chains of the
    // fewest sets told, those of the most kept.
    bool chainsFrom(Search &search, std::size_t start, int firstJoin, StepFound found,
        std::vector<Longer> &longer)
    {
        ++search.stamp;
        std::vector<Reached> layer;
        const Reached origin { start, 0 };
        search.seen[std::size_t(indexOf(origin))] = search.stamp;
        for (const Link &link : search.links[start])
            if (link.digits & digitBit(firstJoin))
                reach(search, origin, { link.set, firstJoin }, layer);
        for (std::size_t sets = 2; sets < MostSets && !layer.empty(); ++sets) {
            std::vector<Reached> next;
            for (const Reached at : layer)
                for (const Link &link : search.links[at.set])
                    forEachDigit(DigitSet(link.digits & ~digitBit(at.join)), [&](int join) {
                        reach(search, at, { link.set, join }, next);
                    });
            layer = std::move(next);
            for (const Reached at : sets + 1 == FewestSets ? layer : std::vector<Reached> {}) {
                const auto tell = [&](std::vector<Reached> &&path, int z) {
                    return found(stepOf(search, path, z));
                };
                if (!endsAt(search, start, firstJoin, at, tell))
                    return false;
            }
        }
        for (const Reached at : layer)
            endsAt(search, start, firstJoin, at, [&](std::vector<Reached> &&path, int z) {
                longer.push_back({ std::move(path), z });
                return true;
            });
        return true;
    }

} // namespace

bool findAlsChain(const Grid &, const Candidates &marks, StepFound found)
{
    const std::shared_ptr<const SetList> list = setListOf(marks);
    const std::vector<Set> &sets = list->sets;
    const Links &links = list->links;
    Search search { marks, sets, links, {}, {}, {}, 0 };
    for (int cell = 0; cell < CellCount; ++cell)
        forEachDigit(marks[cell], [&](int digit) { search.places[digit].add(cell); });
    search.parent.assign(sets.size() * (DigitCount + 1), -1);
    search.seen.assign(sets.size() * (DigitCount + 1), 0);
    std::vector<Longer> longer; // the shortest chains first
    for (std::size_t start = 0; start < sets.size(); ++start) {
        DigitSet joins = 0;
        for (const Link &link : links[start])
            joins |= link.digits;
        for (int firstJoin : digitsOf(joins))
            if (mayStrike(search, sets[start], firstJoin)
                && !chainsFrom(search, start, firstJoin, found, longer))
                return false;
    }
    for (const Longer &chain : longer)
        if (!found(stepOf(search, chain.path, chain.z)))
            return false;
    return true;
}

} // namespace solver
