#include "techniques/finders.h"
#include "techniques/uniqueness/rectangles.h"
#include "techniques/units.h"

#include <algorithm>

// Unique rectangle, type 1: a rectangle of two digits over two boxes, whose
// digits could swap, which only a puzzle with one solution rules out.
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

bool findUniqueRectangle(const Grid &, const Candidates &marks, StepFound found)
{
    return eachRectangle([&](const Corners &corners) {
        auto step = rectangleAt(marks, corners);
        return !step || found(std::move(*step));
    });
}

} // namespace solver
