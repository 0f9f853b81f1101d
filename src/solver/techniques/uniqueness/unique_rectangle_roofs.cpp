#include "techniques/finders.h"
#include "techniques/seen_by_all.h"
#include "techniques/uniqueness/rectangles.h"
#include "techniques/units.h"

#include <algorithm>
#include <array>
#include <bit>

// The unique rectangles whose corners of more than the pair act together.
// Type 3: the roof's extra digits, as one cell, and other cells of a group the
// roof shares make a naked subset. Type 5: every corner beside one, or beside
// two opposite ones, holds one extra digit, the same. Type 6: two opposite
// corners hold only the pair and one digit of it lies in the rectangle's rows
// and columns only on its corners, so it goes from the other two.
namespace solver {
namespace {

    // The subsets of type 3 are named up to quads, the roof counting as one cell.
    constexpr int MostSubsetCells = 3;

    // Which corners hold exactly the pair, as bits 0..3.
    unsigned floorOf(const Candidates &marks, const Corners &c, DigitSet pair)
    {
        unsigned floor = 0;
        for (int k = 0; k < 4; ++k)
            floor |= unsigned(marks[c[k]] == pair) << k;
        return floor;
    }

    // Cells of the group, beside the roof, that could share a subset with it: empty and
    // without the pair, ascending.
    std::vector<int> subsetPool(const Candidates &marks, int unit, DigitSet pair, int r1, int r2)
    {
        std::vector<int> pool;
        for (int cell : Units.cells[unit]) {
            if (cell != r1 && cell != r2 && marks[cell] != 0 && (marks[cell] & pair) == 0)
                pool.push_back(cell);
        }
        std::sort(pool.begin(), pool.end());
        return pool;
    }

    void strikeOutside(const Candidates &marks, int unit, DigitSet digits,
        const std::vector<int> &inside, std::vector<Elimination> &gone)
    {
        for (int cell : Units.cells[unit]) {
            const bool in = std::find(inside.begin(), inside.end(), cell) != inside.end();
            const bool listed = std::any_of(
                gone.begin(), gone.end(), [cell](const Elimination &e) { return e.cell == cell; });
            if (!in && !listed)
                forEachDigit(marks[cell] & digits, [&](int d) { gone.push_back({ cell, d }); });
        }
    }

    // The box all the cells lie in, or -1.
    int commonBox(const std::vector<int> &cells)
    {
        const int box = boxOf(cells.front());
        for (int cell : cells) {
            if (boxOf(cell) != box)
                return -1;
        }
        return FirstBoxUnit + box;
    }

    // The subset of the pool chosen by the bits of `chosen`, with the roof: its cells and
    // digits, and what it strikes in the group (and in the box, for a line's subset in one box).
    std::optional<Step> subsetStep(const Candidates &marks, const Corners &c, int k, int unit,
        const std::vector<int> &pool, unsigned chosen)
    {
        const DigitSet pair = marks[c[k]];
        const int r1 = c[(k + 2) % 4], r2 = c[(k + 3) % 4];
        DigitSet digits = (marks[r1] | marks[r2]) & ~pair;
        std::vector<int> subset;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (chosen & (1u << i)) {
                subset.push_back(pool[i]);
                digits |= marks[pool[i]];
            }
        }
        if (digitCount(digits) != int(subset.size()) + 1)
            return std::nullopt;
        std::vector<int> inside = subset;
        inside.push_back(r1);
        inside.push_back(r2);
        std::vector<int> units { unit };
        const int box = commonBox(inside);
        if (unit < FirstBoxUnit && box >= 0)
            units.push_back(box);
        std::vector<Elimination> gone;
        for (int group : units)
            strikeOutside(marks, group, digits, inside, gone);
        if (gone.empty())
            return std::nullopt;
        std::sort(gone.begin(), gone.end(), [](const Elimination &a, const Elimination &b) {
            return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
        });
        std::vector<int> cells = sorted(c[k], c[(k + 1) % 4]);
        for (int cell : sorted(r1, r2))
            cells.push_back(cell);
        cells.insert(cells.end(), subset.begin(), subset.end());
        std::vector<int> stepDigits = digitsOf(pair);
        for (int d : digitsOf(digits))
            stepDigits.push_back(d);
        return Step { Technique::UniqueRectangleType3, cells, stepDigits, units, std::nullopt,
            std::move(gone) };
    }

    std::optional<Step> typeThree(const Candidates &marks, const Corners &c, int k)
    {
        const DigitSet pair = marks[c[k]];
        const int r1 = c[(k + 2) % 4], r2 = c[(k + 3) % 4];
        const std::array<int, 2> roof { r1, r2 };
        if (marks[c[(k + 1) % 4]] != pair || (marks[r1] & ~pair) == 0 || (marks[r2] & ~pair) == 0
            || !roofHolds(marks, pair, roof))
            return std::nullopt;
        std::vector<int> units { lineOf(r1, r2) };
        if (boxOf(r1) == boxOf(r2))
            units.push_back(Units.ofCell[r1][2]);
        for (int unit : units) {
            const std::vector<int> pool = subsetPool(marks, unit, pair, r1, r2);
            for (int size = 1; size <= MostSubsetCells; ++size) {
                for (unsigned chosen = 1; chosen < (1u << pool.size()); ++chosen) {
                    if (std::popcount(chosen) != size)
                        continue;
                    if (auto step = subsetStep(marks, c, k, unit, pool, chosen))
                        return step;
                }
            }
        }
        return std::nullopt;
    }

    // Corner k is the first of only the pair; the floor is it alone or it and the opposite one.
    std::optional<Step> typeFive(const Candidates &marks, const Corners &c, int k)
    {
        const DigitSet pair = marks[c[k]];
        const unsigned floor = floorOf(marks, c, pair);
        const unsigned opposite = 1u << ((k + 2) % 4);
        if ((floor & ((1u << k) - 1)) != 0
            || (floor != (1u << k) && floor != ((1u << k) | opposite)))
            return std::nullopt;
        std::vector<int> floorCells, others;
        for (int j = 0; j < 4; ++j)
            (floor & (1u << j) ? floorCells : others).push_back(c[j]);
        const DigitSet extra = marks[others.front()] & ~pair;
        for (int cell : others) {
            if ((marks[cell] & ~pair) != extra)
                return std::nullopt;
        }
        if (digitCount(extra) != 1 || !roofHolds(marks, pair, others))
            return std::nullopt;
        std::vector<Elimination> gone = seenByAll(marks, firstDigit(extra), others);
        if (gone.empty())
            return std::nullopt;
        std::sort(floorCells.begin(), floorCells.end());
        std::sort(others.begin(), others.end());
        floorCells.insert(floorCells.end(), others.begin(), others.end());
        return Step { Technique::UniqueRectangleType5, floorCells, digitsOf(pair), {}, std::nullopt,
            std::move(gone) };
    }

    // The digit lies in the unit only on the rectangle's corners.
    bool onCornersOnly(const Candidates &marks, int unit, int digit, const Corners &c)
    {
        for (int cell : Units.cells[unit]) {
            const bool corner = std::find(c.begin(), c.end(), cell) != c.end();
            if (!corner && (marks[cell] & digitBit(digit)))
                return false;
        }
        return true;
    }

    std::optional<Step> typeSix(const Candidates &marks, const Corners &c, int k)
    {
        const DigitSet pair = marks[c[k]];
        const int f2 = c[(k + 2) % 4];
        const std::vector<int> roof = sorted(c[(k + 1) % 4], c[(k + 3) % 4]);
        if (k > 1 || marks[f2] != pair || (marks[roof[0]] & ~pair) == 0
            || (marks[roof[1]] & ~pair) == 0 || !roofHolds(marks, pair, roof))
            return std::nullopt;
        const std::vector<int> units { rowOf(c[0]), rowOf(c[2]), FirstColumnUnit + colOf(c[0]),
            FirstColumnUnit + colOf(c[2]) };
        for (int a : digitsOf(pair)) {
            if (!std::all_of(units.begin(), units.end(),
                    [&](int unit) { return onCornersOnly(marks, unit, a, c); }))
                continue;
            std::vector<Elimination> gone;
            for (int cell : roof) {
                if (marks[cell] & digitBit(a))
                    gone.push_back({ cell, a });
            }
            std::vector<int> cells = sorted(c[k], f2);
            cells.insert(cells.end(), roof.begin(), roof.end());
            std::vector<int> sortedUnits = units;
            std::sort(sortedUnits.begin(), sortedUnits.end());
            return Step { Technique::UniqueRectangleType6, cells, digitsOf(pair), sortedUnits,
                std::nullopt, std::move(gone) };
        }
        return std::nullopt;
    }

    using Shape = std::optional<Step> (*)(const Candidates &, const Corners &, int);

    // Corner k holds only the pair, which is of two digits.
    bool find(const Candidates &marks, Shape shape, StepFound found)
    {
        return eachRectangle([&](const Corners &corners) {
            for (int k = 0; k < 4; ++k) {
                if (digitCount(marks[corners[k]]) != 2)
                    continue;
                auto step = shape(marks, corners, k);
                if (step && !found(std::move(*step)))
                    return false;
            }
            return true;
        });
    }

} // namespace

bool findUniqueRectangleType3(const Grid &, const Candidates &marks, StepFound found)
{
    return find(marks, typeThree, found);
}

bool findUniqueRectangleType5(const Grid &, const Candidates &marks, StepFound found)
{
    return find(marks, typeFive, found);
}

bool findUniqueRectangleType6(const Grid &, const Candidates &marks, StepFound found)
{
    return find(marks, typeSix, found);
}

} // namespace solver
