#include "techniques/finders.h"
#include "techniques/seen_by_all.h"
#include "techniques/uniqueness/rectangles.h"
#include "techniques/units.h"

#include <algorithm>
#include <array>

// The unique rectangles beside type 1: two corners (the floor) hold only the
// pair and the other two (the roof) hold more; in a row of its own, a roof
// corner may miss one digit of the pair (see roofHolds). Type 2: the roof's one
// extra digit is in one of its corners. Type 4: a strong link on one digit of
// the pair joins the roof, so the other digit goes from both. Hidden: one
// corner holds only the pair and strong links on one digit join the opposite
// corner to both of its neighbours, so the other digit goes from the opposite
// corner.
namespace solver {
namespace {

    bool onlyIn(const Candidates &marks, int unit, int digit, const std::vector<int> &cells)
    {
        for (int cell : Units.cells[unit]) {
            const bool listed = std::find(cells.begin(), cells.end(), cell) != cells.end();
            if (listed != ((marks[cell] & digitBit(digit)) != 0))
                return false;
        }
        return true;
    }

    std::optional<Step> typeTwo(const Candidates &marks, const Corners &c, int k, bool missing)
    {
        const DigitSet pair = marks[c[k]];
        const int roof1 = c[(k + 2) % 4], roof2 = c[(k + 3) % 4];
        const DigitSet extra = marks[roof1] & ~pair;
        const std::array<int, 2> roof { roof1, roof2 };
        if ((marks[roof2] & ~pair) != extra || digitCount(extra) != 1
            || !roofHolds(marks, pair, roof, missing))
            return std::nullopt;
        std::vector<Elimination> gone = seenByAll(marks, firstDigit(extra), roof);
        if (gone.empty())
            return std::nullopt;
        std::vector<int> cells = sorted(c[k], c[(k + 1) % 4]);
        for (int cell : sorted(roof1, roof2))
            cells.push_back(cell);
        return Step { missing ? Technique::UniqueRectangleMissingMark
                              : Technique::UniqueRectangleType2,
            cells, digitsOf(pair), {}, std::nullopt, std::move(gone) };
    }

    std::optional<Step> typeFour(const Candidates &marks, const Corners &c, int k, bool missing)
    {
        const DigitSet pair = marks[c[k]];
        const std::vector<int> roof = sorted(c[(k + 2) % 4], c[(k + 3) % 4]);
        if (!roofHolds(marks, pair, roof, missing))
            return std::nullopt;
        std::vector<int> units { lineOf(roof[0], roof[1]) };
        if (boxOf(roof[0]) == boxOf(roof[1]))
            units.push_back(Units.ofCell[roof[0]][2]);
        for (int unit : units) {
            for (int a : digitsOf(pair)) {
                if (!onlyIn(marks, unit, a, roof))
                    continue;
                const int b = firstDigit(pair & ~digitBit(a));
                std::vector<Elimination> gone;
                for (int corner : roof) {
                    if (marks[corner] & digitBit(b))
                        gone.push_back({ corner, b });
                }
                std::vector<int> cells = sorted(c[k], c[(k + 1) % 4]);
                cells.insert(cells.end(), roof.begin(), roof.end());
                return Step { missing ? Technique::UniqueRectangleMissingMark
                                      : Technique::UniqueRectangleType4,
                    cells, digitsOf(pair), { unit }, std::nullopt, std::move(gone) };
            }
        }
        return std::nullopt;
    }

    std::optional<Step> hidden(const Candidates &marks, const Corners &c, int k, bool)
    {
        const DigitSet pair = marks[c[k]];
        const int beside1 = c[(k + 1) % 4], opposite = c[(k + 2) % 4], beside2 = c[(k + 3) % 4];
        const bool allHold = (marks[beside1] & pair) == pair && (marks[beside2] & pair) == pair
            && (marks[opposite] & pair) == pair;
        if (!allHold)
            return std::nullopt;
        const int line1 = lineOf(beside1, opposite), line2 = lineOf(beside2, opposite);
        for (int a : digitsOf(pair)) {
            if (!onlyIn(marks, line1, a, sorted(beside1, opposite))
                || !onlyIn(marks, line2, a, sorted(beside2, opposite)))
                continue;
            const int b = firstDigit(pair & ~digitBit(a));
            const bool rowFirst = line1 < line2;
            return Step { Technique::HiddenUniqueRectangle,
                { c[k], rowFirst ? beside1 : beside2, rowFirst ? beside2 : beside1, opposite },
                digitsOf(pair), { std::min(line1, line2), std::max(line1, line2) }, std::nullopt,
                { { opposite, b } } };
        }
        return std::nullopt;
    }

    using Shape = std::optional<Step> (*)(const Candidates &, const Corners &, int, bool);

    // Corner k, whose marks are the pair, and the one after it hold only the pair.
    bool find(const Candidates &marks, Shape shape, bool floorOfTwo, StepFound found,
        bool missing = false)
    {
        return eachRectangle([&](const Corners &corners) {
            for (int k = 0; k < 4; ++k) {
                const DigitSet pair = marks[corners[k]];
                if (digitCount(pair) != 2 || (floorOfTwo && marks[corners[(k + 1) % 4]] != pair))
                    continue;
                auto step = shape(marks, corners, k, missing);
                if (step && !found(std::move(*step)))
                    return false;
            }
            return true;
        });
    }

} // namespace

bool findUniqueRectangleType2(const Grid &, const Candidates &marks, StepFound found)
{
    return find(marks, typeTwo, true, found);
}

bool findUniqueRectangleType4(const Grid &, const Candidates &marks, StepFound found)
{
    return find(marks, typeFour, true, found);
}

// Type 2, then type 4, on a roof missing a mark of the pair: after the chains of two
// digits a cell, as the steps it is most often needed beside are longer chains.
bool findUniqueRectangleMissingMark(const Grid &, const Candidates &marks, StepFound found)
{
    return find(marks, typeTwo, true, found, true) && find(marks, typeFour, true, found, true);
}

bool findHiddenUniqueRectangle(const Grid &, const Candidates &marks, StepFound found)
{
    return find(marks, hidden, false, found);
}

} // namespace solver
