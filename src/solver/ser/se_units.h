#pragma once

#include "ser/se_steps.h"
#include "techniques/units.h"

#include <bit>
#include <vector>

// What the finders of SE's steps share: the order in which SE looks at the
// groups, where groups cross, and steps made of placements and strikes.
namespace solver::se {

// SE looks at the boxes, then the columns, then the rows.
constexpr int seUnit(int k)
{
    return k < BoardSize ? FirstBoxUnit + k : (k < 2 * BoardSize ? k : k - 2 * BoardSize);
}

constexpr bool isBox(int unit)
{
    return unit >= FirstBoxUnit;
}

inline bool inUnit(int cell, int unit)
{
    const auto &units = Units.ofCell[cell];
    return units[0] == unit || units[1] == unit || units[2] == unit;
}

// How many of a group's nine places (bits 0..8) are in `places`: from the
// digits' table, since std::popcount is a library call on baseline x86-64.
constexpr int placeCount(unsigned places)
{
    return DigitCounts[places & 0x1FF];
}

inline int cellOf(int unit, unsigned places)
{
    return Units.cells[unit][std::countr_zero(places)];
}

// The groups of the other kind that share three cells with `unit`: a box's
// rows and columns, a line's boxes.
const std::vector<int> &crossingUnits(int unit);

// A step that only strikes marks, the strikes to be filled in.
inline RatedStep striking(double difficulty, Technique technique)
{
    RatedStep rated { difficulty, Step {} };
    rated.step.technique = technique;
    return rated;
}

inline RatedStep placing(double difficulty, int cell, int digit)
{
    RatedStep rated = striking(difficulty, Technique::HiddenSingle);
    rated.step.cells = { cell };
    rated.step.digits = { digit };
    rated.step.placement = Placement { cell, digit };
    return rated;
}

// The digit struck from every cell of `unit` outside `kept` that holds it.
inline std::vector<Elimination> strikesOutside(
    const Candidates &marks, int unit, int kept, int digit)
{
    std::vector<Elimination> strikes;
    for (int cell : Units.cells[unit]) {
        if (!inUnit(cell, kept) && (marks[cell] & digitBit(digit)))
            strikes.push_back({ cell, digit });
    }
    return strikes;
}

} // namespace solver::se
