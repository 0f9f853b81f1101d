#include "techniques/fish/fish_search.h"

#include "techniques/units.h"

#include <algorithm>
#include <bit>

// Each base of groups sharing no place of the digit, then each cover of the base: its first place
// neither covered nor a fin is covered by one of its groups, or else is a fin, so that each cover
// is made once. Most of the tree is cut by what a fish with fins still needs: a mark outside the
// base that sees every fin and that the covers can still reach.
namespace solver::fish {
namespace {

    inline const auto UnitMasks = [] {
        std::array<CellMask, UnitCount> masks {};
        for (int unit = 0; unit < UnitCount; ++unit)
            for (int cell : Units.cells[unit])
                masks[unit].add(cell);
        return masks;
    }();

    CellMask without(CellMask a, CellMask b)
    {
        return { a.low & ~b.low, a.high & ~b.high };
    }

    // Bits set, counted in the word: std::popcount is a library call where the processor's own
    // instruction is not assumed, and this is the search's innermost question.
    int bitsOf(std::uint64_t bits)
    {
        bits -= (bits >> 1) & 0x5555555555555555ull;
        bits = (bits & 0x3333333333333333ull) + ((bits >> 2) & 0x3333333333333333ull);
        bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        return int((bits * 0x0101010101010101ull) >> 56);
    }

    int countOf(CellMask mask)
    {
        return bitsOf(mask.low) + bitsOf(mask.high);
    }

    int firstCell(CellMask mask)
    {
        return mask.low != 0 ? std::countr_zero(mask.low) : 64 + std::countr_zero(mask.high);
    }

    std::uint8_t kindOf(int unit)
    {
        return unit < FirstColumnUnit ? RowKind : unit < FirstBoxUnit ? ColumnKind : BoxKind;
    }

    // Rows or columns alone against the other, boxes on either side or none: a plain or a
    // Franken fish. Any other mix makes a mutant one.
    bool isMutant(std::uint8_t base, std::uint8_t cover)
    {
        const auto lines
            = [](std::uint8_t kinds, std::uint8_t line) { return (kinds & ~BoxKind) == line; };
        return !(lines(base, RowKind) && lines(cover, ColumnKind))
            && !(lines(base, ColumnKind) && lines(cover, RowKind));
    }

    // Whether `count` groups of the free ones hold every place.
    bool coverable(CellMask places, int count, std::uint32_t free)
    {
        if (places.empty())
            return true;
        if (count == 0)
            return false;
        for (const int unit : Units.ofCell[std::size_t(firstCell(places))])
            if ((free >> unit & 1u)
                && coverable(without(places, UnitMasks[std::size_t(unit)]), count - 1, free))
                return true;
        return false;
    }

    struct Cover
    {
        Groups groups;
        CellMask fins {};
        int finCount = 0;
        CellMask seenByFins = CellMask::all();
        std::uint32_t barred = 0; // the base, and groups passed over on the way
    };

    struct Fish
    {
        const Search &search;
        const Groups &base;
        CellMask outside; // the digit's places outside the base
    };

    bool tell(const Fish &fish, const Groups &cover, CellMask fins, CellMask seenByFins)
    {
        const CellMask gone = fish.outside & cover.places & seenByFins;
        if (gone.empty())
            return true;
        const Shape &shape = fish.search.shape;
        Step step { fins.empty() ? shape.plain : shape.finned, {}, { fish.search.digit }, {},
            std::nullopt, {} };
        fish.base.places.forEachCell([&](int cell) { step.cells.push_back(cell); });
        step.units.assign(fish.base.units.begin(), fish.base.units.begin() + fish.base.size);
        step.units.insert(step.units.end(), cover.units.begin(), cover.units.begin() + cover.size);
        std::sort(step.units.begin() + fish.base.size, step.units.end());
        gone.forEachCell([&](int cell) {
            step.eliminations.push_back({ cell, fish.search.digit });
        });
        return fish.search.found(std::move(step));
    }

    // Every cover is full: the places left are all fins.
    bool finishWithFins(const Fish &fish, const Cover &cover, CellMask open)
    {
        if (countOf(open) + cover.finCount > fish.search.maxFins)
            return true;
        CellMask seen = cover.seenByFins;
        open.forEachCell([&](int fin) { seen = seen & PeerMasks[fin]; });
        return tell(fish, cover.groups, cover.fins | open, seen);
    }

    // The marks outside the base, seen by every fin, that the fish may still strike. A mark struck
    // lies in a cover, whose places of the base it sees; so the places left that it does not see
    // lie in the other covers to come.
    CellMask strikable(const Fish &fish, const Cover &cover, CellMask open)
    {
        const int left = fish.search.size - cover.groups.size;
        if (left > 2) // the test costs more than it saves
            return fish.outside & cover.seenByFins;
        CellMask strikable {};
        const std::uint32_t free = fish.search.shape.coverUnits & ~cover.barred;
        (fish.outside & cover.seenByFins).forEachCell([&](int mark) {
            const int covers = left - !cover.groups.places.has(mark);
            if (covers >= 0 && coverable(without(open, PeerMasks[std::size_t(mark)]), covers, free))
                strikable.add(mark);
        });
        return strikable;
    }

    bool mayAdd(const Fish &fish, const Cover &cover, int unit)
    {
        const Shape &shape = fish.search.shape;
        if ((cover.barred >> unit & 1u) || !(shape.coverUnits >> unit & 1u))
            return false;
        const std::uint8_t kinds = cover.groups.kinds | kindOf(unit);
        const bool last = cover.groups.size + 1 == fish.search.size;
        if (shape.oneBoxASide) {
            const bool box = kindOf(unit) == BoxKind;
            // A fish of lines alone is a plain or finned fish: with no box yet, the last is one.
            const bool boxNeeded = last && !((fish.base.kinds | cover.groups.kinds) & BoxKind);
            return !(box && (cover.groups.kinds & BoxKind)) && (box || !boxNeeded);
        }
        return !shape.mutant || !last || isMutant(fish.base.kinds, kinds);
    }

    bool covers(const Fish &fish, Cover cover)
    {
        const Search &search = fish.search;
        const CellMask open = without(without(fish.base.places, cover.groups.places), cover.fins);
        const int left = search.size - cover.groups.size;
        if (open.empty())
            return left != 0 || (cover.finCount > 0) != (search.maxFins > 0)
                || tell(fish, cover.groups, cover.fins, cover.seenByFins);
        if (left == 0)
            return search.maxFins == 0 || finishWithFins(fish, cover, open);
        const int spare = search.maxFins - cover.finCount;
        const int cell = firstCell(open);
        for (const int unit : Units.ofCell[cell]) {
            if (mayAdd(fish, cover, unit)) {
                Cover next = cover;
                next.groups.kinds |= kindOf(unit);
                next.groups.units[std::size_t(next.groups.size++)] = unit;
                next.groups.places
                    = next.groups.places | (search.places & UnitMasks[std::size_t(unit)]);
                if (!covers(fish, next))
                    return false;
            }
            cover.barred |= 1u << unit;
        }
        if (spare == 0)
            return true;
        cover.seenByFins = cover.seenByFins & PeerMasks[cell];
        cover.fins.add(cell);
        ++cover.finCount;
        cover.seenByFins = strikable(fish, cover, without(open, cover.fins));
        return cover.seenByFins.empty() || covers(fish, cover);
    }

    bool bases(const Search &search, std::size_t from, const Groups &base)
    {
        if (base.size == search.size) {
            Cover cover;
            cover.barred = base.barred;
            return covers({ search, base, without(search.places, base.places) }, cover);
        }
        const std::vector<int> &units = search.shape.baseUnits;
        for (std::size_t i = from; i < units.size(); ++i) {
            const CellMask held = search.places & UnitMasks[std::size_t(units[i])];
            const std::uint8_t kind = kindOf(units[i]);
            if (held.empty() || !(held & base.places).empty()
                || (search.shape.oneBoxASide && kind == BoxKind && (base.kinds & BoxKind)))
                continue;
            Groups next = base;
            next.kinds |= kind;
            next.units[std::size_t(next.size++)] = units[i];
            next.places = next.places | held;
            next.barred |= 1u << units[i];
            if (!bases(search, i + 1, next))
                return false;
        }
        return true;
    }

    CellMask placesOf(const Candidates &marks, int digit)
    {
        CellMask places;
        for (int cell = 0; cell < CellCount; ++cell)
            if (marks[cell] & digitBit(digit))
                places.add(cell);
        return places;
    }

} // namespace

bool findFishOf(
    const Candidates &marks, const std::vector<Shape> &shapes, EmptyPlaces &empty, StepFound found)
{
    std::array<CellMask, DigitCount + 1> places {};
    std::array<bool, DigitCount + 1> skipped {}, told {};
    for (int digit = 1; digit <= DigitCount; ++digit) {
        places[std::size_t(digit)] = placesOf(marks, digit);
        skipped[std::size_t(digit)] = empty.has(places[std::size_t(digit)]);
    }
    const auto tell = [&](Step &&step) {
        told[std::size_t(step.digits.front())] = true;
        return found(std::move(step));
    };
    for (const int fins : { 0, MaxFins })
        for (int size = 2; size <= MaxSize; ++size)
            for (int digit = 1; digit <= DigitCount; ++digit)
                for (const Shape &shape : shapes)
                    if (!skipped[std::size_t(digit)]
                        && !bases({ places[std::size_t(digit)], digit, size, fins, shape, tell }, 0,
                            Groups {}))
                        return false;
    for (int digit = 1; digit <= DigitCount; ++digit)
        if (!skipped[std::size_t(digit)] && !told[std::size_t(digit)])
            empty.add(places[std::size_t(digit)]);
    return true;
}

} // namespace solver::fish
