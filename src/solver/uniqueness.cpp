#include "describe_text.h"
#include "rectangles.h"
#include "techniques.h"
#include "translation.h"
#include "units.h"

#include <algorithm>

// Patterns that only a puzzle with one solution rules out: a rectangle of
// two digits over two boxes, whose digits could swap, and a board where every
// cell holds two digits and each digit twice in each group (BUG), which has
// two solutions or none.
namespace solver {
namespace {

    // Three corners hold only the pair and the fourth holds more: the pair goes from it.
    std::optional<Step> rectangleAt(const Candidates &marks, const Corners &corners)
    {
        for (int extra = 0; extra < 4; ++extra) {
            const DigitSet pair = marks[corners[(extra + 1) % 4]];
            bool three = digitCount(pair) == 2;
            for (int k = 0; k < 4; ++k) {
                if (k != extra)
                    three = three && marks[corners[k]] == pair;
            }
            const int fourth = corners[extra];
            if (!three || (marks[fourth] & pair) == 0 || marks[fourth] == pair)
                continue;
            std::vector<Elimination> gone;
            forEachDigit(marks[fourth] & pair, [&](int digit) {
                gone.push_back({ fourth, digit });
            });
            std::vector<int> cells(corners.begin(), corners.end());
            std::sort(cells.begin(), cells.end());
            return Step { Technique::UniqueRectangle, cells, digitsOf(pair), {}, std::nullopt,
                std::move(gone) };
        }
        return std::nullopt;
    }

} // namespace

std::optional<Step> findUniqueRectangle(const Grid &, const Candidates &marks)
{
    return firstRectangle([&](const Corners &corners) { return rectangleAt(marks, corners); });
}

std::optional<Step> findBugPlusOne(const Grid &digits, const Candidates &marks)
{
    int odd = -1;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int count = digitCount(marks[cell]);
        if (digits[cell] != 0)
            continue;
        if (count == 3 && odd < 0)
            odd = cell;
        else if (count != 2)
            return std::nullopt;
    }
    if (odd < 0)
        return std::nullopt;
    // The digit the odd cell's row holds three times is the one that breaks the pattern.
    const int row = Units.ofCell[odd][0];
    for (int digit : digitsOf(marks[odd])) {
        int count = 0;
        for (int cell : Units.cells[row])
            count += (marks[cell] & digitBit(digit)) != 0;
        if (count == 3)
            return Step { Technique::BugPlusOne, { odd }, { digit }, { row },
                Placement { odd, digit }, {} };
    }
    return std::nullopt;
}

std::string describeUniqueness(const Step &step)
{
    using translation::fill;
    using translation::translate;
    const std::string pair = joinWithAnd(digitNames(step.digits));
    if (step.technique == Technique::BugPlusOne)
        return fill(translate("Step",
                        "every empty cell but %1 holds two digits; were it not %2, the one of its "
                        "digits that %3 holds three times, each digit would lie twice in each "
                        "group and the puzzle would not have one solution, so %1 is %2"),
            { cellName(step.cells.front()), std::to_string(step.digits.front()),
                unitName(step.units.front()) });
    const int fourth = step.eliminations.front().cell;
    std::vector<int> others;
    for (int cell : step.cells) {
        if (cell != fourth)
            others.push_back(cell);
    }
    return fill(translate("Step",
                    "%1 hold only %2; were %3 %4 too, the four cells could swap them and the "
                    "puzzle would have two solutions, so %2 go from %3"),
        { joinWithAnd(cellNames(others)), pair, cellName(fourth),
            joinWithOr(digitNames(step.digits)) });
}

} // namespace solver
