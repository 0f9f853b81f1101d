#include "techniques/finders.h"
#include "techniques/sets/cell_mask.h"
#include "techniques/units.h"

#include <algorithm>
#include <array>
#include <bit>

// Franken fish: a fish of two or three base groups and as many cover groups, boxes among
// them. The base groups are rows and boxes and the covers columns and boxes, or the other
// way round; no two base groups share a place of the digit. Each base group holds the digit
// once, in places of its own, and each cover group at most once: were all of those places
// in the covers, each cover would hold one of them, so the covers' other places lose the
// digit. With fins, the base's places outside the covers, either a fin holds the digit or
// the fish does: what sees every fin and lies in a cover goes.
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
        CellMask places {};
    };

    struct Search
    {
        const Candidates &marks;
        int digit;
        CellMask places; // the digit's marks
        bool finned;
        int size;
        StepFound &found;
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

    std::optional<Step> stepOf(const Search &search, const Choice &base, const Choice &cover)
    {
        const CellMask fins = without(base.places, cover.places);
        const bool anyFin = !fins.empty();
        if (anyFin != search.finned || countOf(fins) > MaxFins)
            return std::nullopt;
        CellMask gone = without(search.places & cover.places, base.places);
        fins.forEachCell([&](int fin) { gone = gone & PeerMasks[fin]; });
        if (gone.empty())
            return std::nullopt;
        Step step { search.finned ? Technique::FinnedFrankenFish : Technique::FrankenFish, {},
            { search.digit }, {}, std::nullopt, {} };
        base.places.forEachCell([&](int cell) { step.cells.push_back(cell); });
        for (const Choice *side : { &base, &cover })
            step.units.insert(
                step.units.end(), side->units.begin(), side->units.begin() + side->size);
        gone.forEachCell([&](int cell) { step.eliminations.push_back({ cell, search.digit }); });
        return step;
    }

    // Every cover of the base from `from` on, of groups that hold some of the base's places.
    bool covers(const Search &search, const Choice &base, const std::array<int, 18> &side,
        std::size_t from, Choice &cover)
    {
        if (cover.size == search.size) {
            // boxes come last on each side; with none, a plain or finned fish, found before
            const bool anyBox = isBox(base.units[std::size_t(base.size - 1)])
                || isBox(cover.units[std::size_t(cover.size - 1)]);
            if (!anyBox)
                return true;
            auto step = stepOf(search, base, cover);
            return !step || search.found(std::move(*step));
        }
        for (std::size_t i = from; i < side.size(); ++i) {
            const int unit = side[i];
            const CellMask held = search.places & UnitMasks[std::size_t(unit)];
            const bool taken = std::find(base.units.begin(), base.units.begin() + base.size, unit)
                != base.units.begin() + base.size;
            if (taken || (held & base.places).empty())
                continue;
            Choice next = cover;
            next.units[std::size_t(next.size++)] = unit;
            next.places = unite(next.places, held);
            if (!covers(search, base, side, i + 1, next))
                return false;
        }
        return true;
    }

    // Every base of groups from `from` on that share no place of the digit.
    bool bases(const Search &search, const std::array<int, 18> &baseSide,
        const std::array<int, 18> &coverSide, std::size_t from, const Choice &base)
    {
        if (base.size == search.size) {
            Choice cover;
            return covers(search, base, coverSide, 0, cover);
        }
        for (std::size_t i = from; i < baseSide.size(); ++i) {
            const CellMask held = search.places & UnitMasks[std::size_t(baseSide[i])];
            if (held.empty() || !(held & base.places).empty())
                continue;
            Choice next = base;
            next.units[std::size_t(next.size++)] = baseSide[i];
            next.places = unite(next.places, held);
            if (!bases(search, baseSide, coverSide, i + 1, next))
                return false;
        }
        return true;
    }

} // namespace

// Without fins first, then with; the smaller fish first.
bool findFrankenFish(const Grid &, const Candidates &marks, StepFound found)
{
    for (const bool finned : { false, true })
        for (int size = 2; size <= MaxSize; ++size)
            for (int digit = 1; digit <= DigitCount; ++digit) {
                Search search { marks, digit, {}, finned, size, found };
                for (int cell = 0; cell < CellCount; ++cell)
                    if (marks[cell] & digitBit(digit))
                        search.places.add(cell);
                for (const bool baseRows : { true, false })
                    if (!bases(search, sideOf(baseRows), sideOf(!baseRows), 0, Choice {}))
                        return false;
            }
    return true;
}

} // namespace solver
