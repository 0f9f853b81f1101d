#include "techniques/finders.h"
#include "techniques/sets/cell_mask.h"
#include "techniques/units.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

// Franken fish: a fish of two or three base groups and as many cover groups, a box among
// them (with none, a plain or finned fish, found before), at most one on each side as the
// solving guides draw them. The base groups are rows and boxes and the covers columns and boxes, or
// the other way round; no two base groups share a place of the digit. Each base group holds the
// digit once, in places of its own, and each cover group at most once: were all of those places in
// the covers, each cover would hold one of them, so the covers' other places lose the digit. With
// fins, the base's places outside the covers, either a fin holds the digit or the fish does: what
// sees every fin and lies in a cover goes.
namespace solver {
namespace {

    constexpr int MaxSize = 3;
    // More fins than this make a step no one follows.
    constexpr int MaxFins = 4;

    inline const auto UnitMasks = [] {
        std::array<CellMask, UnitCount> masks {};
        for (int unit = 0; unit < UnitCount; ++unit)
            for (int cell : Units.cells[unit])
                masks[unit].add(cell);
        return masks;
    }();

    CellMask unite(CellMask a, CellMask b)
    {
        return { a.low | b.low, a.high | b.high };
    }

    CellMask without(CellMask a, CellMask b)
    {
        return { a.low & ~b.low, a.high & ~b.high };
    }

    int countOf(CellMask mask)
    {
        return std::popcount(mask.low) + std::popcount(mask.high);
    }

    bool isBox(int unit)
    {
        return unit >= FirstBoxUnit;
    }

    struct Choice
    {
        std::array<int, MaxSize> units {};
        int size = 0;
        bool box = false; // one of them is a box
        CellMask places {};
    };

    struct Search
    {
        const Candidates &marks;
        int digit;
        CellMask places; // the digit's marks
        int size;
        StepFound &found;
        std::vector<Step> &finned; // told after every fish without fins
    };

    // The groups of one side: the rows (or the columns) and the boxes.
    std::array<int, 2 * BoardSize> sideOf(bool rows)
    {
        std::array<int, 2 * BoardSize> units {};
        for (int k = 0; k < BoardSize; ++k) {
            units[std::size_t(k)] = rows ? k : FirstColumnUnit + k;
            units[std::size_t(BoardSize + k)] = FirstBoxUnit + k;
        }
        return units;
    }

    std::optional<Step> stepOf(
        const Search &search, const Choice &base, const Choice &cover, CellMask fins)
    {
        CellMask gone = without(search.places & cover.places, base.places);
        fins.forEachCell([&](int fin) { gone = gone & PeerMasks[fin]; });
        if (gone.empty())
            return std::nullopt;
        Step step { fins.empty() ? Technique::FrankenFish : Technique::FinnedFrankenFish, {},
            { search.digit }, {}, std::nullopt, {} };
        base.places.forEachCell([&](int cell) { step.cells.push_back(cell); });
        step.units.assign(base.units.begin(), base.units.begin() + base.size);
        step.units.insert(step.units.end(), cover.units.begin(), cover.units.begin() + cover.size);
        std::sort(step.units.begin() + base.size, step.units.end());
        gone.forEachCell([&](int cell) { step.eliminations.push_back({ cell, search.digit }); });
        return step;
    }

    int firstCell(CellMask mask)
    {
        return mask.low != 0 ? std::countr_zero(mask.low) : 64 + std::countr_zero(mask.high);
    }

    struct Cover
    {
        Choice groups;
        CellMask fins {};
        int finCount = 0;
        CellMask seenByFins = CellMask::all();
        std::uint32_t barred = 0; // the base, and groups passed over on the way
    };

    // Each cover of the base and its fins, made once: the base's first place neither covered
    // nor a fin is covered by its line, or else by its box, or else is a fin.
    bool covers(const Search &search, const Choice &base, bool coverRows, Cover cover)
    {
        const CellMask open = without(without(base.places, cover.groups.places), cover.fins);
        if (open.empty()) {
            if (cover.groups.size != search.size || !(base.box || cover.groups.box))
                return true;
            auto step = stepOf(search, base, cover.groups, cover.fins);
            if (step && cover.finCount > 0)
                search.finned.push_back(std::move(*step));
            return !step || cover.finCount > 0 || search.found(std::move(*step));
        }
        // Were every place left a fin, too many: a cover must take one.
        const bool full = cover.groups.size == search.size;
        if (full && countOf(open) + cover.finCount > MaxFins)
            return true;
        const int cell = firstCell(open);
        const int line = coverRows ? rowOf(cell) : FirstColumnUnit + colOf(cell);
        // A fish of lines alone is a plain or finned fish: with no box yet, the last cover is one.
        const bool lastMustBeBox
            = !base.box && !cover.groups.box && cover.groups.size + 1 == search.size;
        for (const int unit : { line, FirstBoxUnit + boxOf(cell) }) {
            const bool box = isBox(unit);
            const bool free = !full && !(cover.barred >> unit & 1u) && !(box && cover.groups.box)
                && (box || !lastMustBeBox);
            if (free) {
                Cover next = cover;
                next.groups.box = next.groups.box || box;
                next.groups.units[std::size_t(next.groups.size++)] = unit;
                next.groups.places
                    = unite(next.groups.places, search.places & UnitMasks[std::size_t(unit)]);
                if (!covers(search, base, coverRows, next))
                    return false;
            }
            cover.barred |= 1u << unit;
        }
        if (cover.finCount == MaxFins)
            return true;
        // What the fins strike lies outside the base and sees them all.
        cover.seenByFins = cover.seenByFins & PeerMasks[cell];
        if (without(search.places & cover.seenByFins, base.places).empty())
            return true;
        cover.fins.add(cell);
        ++cover.finCount;
        return covers(search, base, coverRows, cover);
    }

    // Every base of groups from `from` on that share no place of the digit.
    bool bases(const Search &search, const std::array<int, 2 * BoardSize> &baseSide, bool coverRows,
        std::size_t from, const Choice &base)
    {
        if (base.size == search.size) {
            Cover cover;
            for (int k = 0; k < base.size; ++k)
                cover.barred |= 1u << base.units[std::size_t(k)];
            return covers(search, base, coverRows, cover);
        }
        for (std::size_t i = from; i < baseSide.size(); ++i) {
            const CellMask held = search.places & UnitMasks[std::size_t(baseSide[i])];
            const bool box = isBox(baseSide[i]);
            if (held.empty() || !(held & base.places).empty() || (box && base.box))
                continue;
            Choice next = base;
            next.box = base.box || box;
            next.units[std::size_t(next.size++)] = baseSide[i];
            next.places = unite(next.places, held);
            if (!bases(search, baseSide, coverRows, i + 1, next))
                return false;
        }
        return true;
    }

} // namespace

// Without fins first, then with; the smaller fish first.
bool findFrankenFish(const Grid &, const Candidates &marks, StepFound found)
{
    std::vector<Step> finned;
    for (int size = 2; size <= MaxSize; ++size)
        for (int digit = 1; digit <= DigitCount; ++digit) {
            Search search { marks, digit, {}, size, found, finned };
            for (int cell = 0; cell < CellCount; ++cell)
                if (marks[cell] & digitBit(digit))
                    search.places.add(cell);
            for (const bool baseRows : { true, false })
                if (!bases(search, sideOf(baseRows), !baseRows, 0, Choice {}))
                    return false;
        }
    for (Step &step : finned)
        if (!found(std::move(step)))
            return false;
    return true;
}

} // namespace solver
