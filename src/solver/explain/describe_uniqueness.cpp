/*
 * Writes the sentences for uniqueness steps. describeRectangleType dispatches on the technique to
 * one helper per type. Each helper reads the rectangle from step.cells in a fixed order through
 * cellsAnd: the floor at 0–1, the roof at 2–3, and any extra cells after them. The pair is
 * digits[0] and digits[1], and the struck digit comes from the first elimination.
 * describeUniqueness handles BUG+1 and the plain rectangle, whose affected corner is found from
 * the first elimination's cell.
 */
#include "explain/family_sentences.h"
#include "explain/sentence_parts.h"
#include "explain/unit_name.h"
#include "technique.h"
#include "techniques/units.h"
#include "translation.h"

// The sentences of what only a puzzle with one solution rules out: unique
// rectangles and BUG+1. Beside type 1 the step's cells are the floor, then the
// roof (for a hidden one: the corner of only the pair, its two neighbours, the
// opposite corner).
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    // Names count cells starting at index first; first + count must not pass the end of cells.
    std::string cellsAnd(const Step &step, std::size_t first, std::size_t count)
    {
        return joinWithAnd(cellNames(
            { step.cells.begin() + long(first), step.cells.begin() + long(first + count) }));
    }

    // Returns the digit of the pair that is not digit; if digit matches neither, it returns
    // digits[0].
    std::string otherOfPair(const Step &step, int digit)
    {
        return std::to_string(step.digits[0] == digit ? step.digits[1] : step.digits[0]);
    }

} // namespace

namespace {

    std::string typeTwo(const Step &step)
    {
        // Here digits is just the pair; the roof's extra digit b is taken from the first
        // elimination.
        const std::string pair = joinWithAnd(digitNames(step.digits));
        const std::string b = std::to_string(step.eliminations.front().digit);
        return fill(translate("Step",
                        "%1 hold only %2, and %3 hold only %4; were neither %5, the four cells "
                        "could swap %2 and the puzzle would have two solutions, so one of them is "
                        "%5, and %5 goes from %6"),
            { cellsAnd(step, 0, 2), pair, cellsAnd(step, 2, 2),
                joinWithAnd({ std::to_string(step.digits[0]), std::to_string(step.digits[1]), b }),
                b, eliminatedCells(step) });
    }

    // The roof's extra digits and the cells after the corners make a naked subset.
    std::string typeThree(const Step &step)
    {
        // digits holds the pair first and then the subset's digits. A subset of 2 is named a pair,
        // 3 a triple, and any other size a quad.
        const std::vector<int> pairDigits(step.digits.begin(), step.digits.begin() + 2);
        const std::vector<int> subset(step.digits.begin() + 2, step.digits.end());
        const Technique named = subset.size() == 2 ? Technique::NakedPair
            : subset.size() == 3                   ? Technique::NakedTriple
                                                   : Technique::NakedQuad;
        std::vector<std::string> groups;
        for (int unit : step.units)
            groups.push_back(unitName(unit, UnitForm::WithIn));
        const std::string pair = joinWithAnd(digitNames(pairDigits));
        const std::string digits = joinWithAnd(digitNames(subset));
        // Only repeats next to each other are dropped, which relies on eliminations being grouped
        // by cell: cells 10, 10, 14 become 10, 14.
        std::vector<int> struck; // each cell once, though it loses several digits
        for (const Elimination &gone : step.eliminations) {
            if (struck.empty() || struck.back() != gone.cell)
                struck.push_back(gone.cell);
        }
        return fill(translate("Step",
                        "%1 hold only %2; were %3 only %2 too, the four cells could swap them and "
                        "the puzzle would have two solutions, so one of them holds more; with %4, "
                        "that makes a %5 of %6 %7, so %6 go from %8"),
            { cellsAnd(step, 0, 2), pair, cellsAnd(step, 2, 2),
                cellsAnd(step, 4, step.cells.size() - 4), techniqueNameInSentence(named), digits,
                joinWithAnd(groups), joinWithCommas(cellNames(struck)) });
    }

    std::string typeFour(const Step &step)
    {
        const std::string pair = joinWithAnd(digitNames(step.digits));
        // b is the digit struck from the roof; a is the other digit of the pair, the one confined
        // to the roof within units[0].
        const std::string b = std::to_string(step.eliminations.front().digit);
        const std::string a = otherOfPair(step, step.eliminations.front().digit);
        return fill(translate("Step",
                        "%1 hold only %2, and %3, %4 fits only in %5; were one of these %6, the "
                        "other would be %4 and the four cells could swap them, so the puzzle "
                        "would have two solutions, and %6 goes from %7"),
            { cellsAnd(step, 0, 2), pair, unitName(step.units[0], UnitForm::WithIn), a,
                cellsAnd(step, 2, 2), b, eliminatedCells(step) });
    }

    // One corner of only the pair, or two opposite ones; the others hold one extra digit.
    std::string typeFive(const Step &step)
    {
        const std::string pair = joinWithAnd(digitNames(step.digits));
        const std::string x = std::to_string(step.eliminations.front().digit);
        // Two corners of only the pair come first ascending and opposite; one comes before
        // the others, which are ascending, so an opposite corner after it is a greater cell.
        const int first = step.cells[0], second = step.cells[1];
        // Two corners are opposite when they differ in both row and column.
        const bool opposite = rowOf(first) != rowOf(second) && colOf(first) != colOf(second);
        // cells[0] and cells[1] are both pair-only corners only if they are opposite and
        // ascending. An adjacent second cell, or a smaller one, means only one corner holds just
        // the pair.
        const std::size_t floor = opposite && first < second ? 2 : 1;
        const std::string holds
            = joinWithAnd({ std::to_string(step.digits[0]), std::to_string(step.digits[1]), x });
        const std::string corners = floor == 1
            ? fill(translate("Step", "%1 holds only %2, and %3 hold only %4"),
                { cellsAnd(step, 0, 1), pair, cellsAnd(step, 1, 3), holds })
            : fill(translate("Step", "%1 hold only %2, and %3 hold only %4"),
                { cellsAnd(step, 0, 2), pair, cellsAnd(step, 2, 2), holds });
        return fill(translate("Step",
                        "%1; were none of them %2, the four cells could swap %3 and the puzzle "
                        "would have two solutions, so one of them is %2, and %2 goes from %4"),
            { corners, x, pair, eliminatedCells(step) });
    }

    // Two opposite corners of only the pair; one digit of it lies in the rectangle's rows and
    // columns only on its corners.
    std::string typeSix(const Step &step)
    {
        const std::string pair = joinWithAnd(digitNames(step.digits));
        // a is the struck digit, the one that fits only in the four corners.
        const int a = step.eliminations.front().digit;
        return fill(translate("Step",
                        "%1 hold only %2, and in their rows and columns %3 fits only in the four "
                        "corners; were one of %4 %3, the other would be %3 too, %1 %5, and the "
                        "four cells could swap them, so the puzzle would have two solutions, and "
                        "%3 goes from %6"),
            { cellsAnd(step, 0, 2), pair, std::to_string(a), cellsAnd(step, 2, 2),
                otherOfPair(step, a), eliminatedCells(step) });
    }

    // cells[0] is the corner holding only the pair, cells[1] and cells[2] are its neighbours, and
    // cells[3] is the opposite corner. units[0] and units[1] are the opposite corner's two lines.
    std::string hidden(const Step &step)
    {
        const std::string pair = joinWithAnd(digitNames(step.digits));
        const std::string b = std::to_string(step.eliminations.front().digit);
        const std::string a = otherOfPair(step, step.eliminations.front().digit);
        const std::string corner = cellName(step.cells[0]), opposite = cellName(step.cells[3]);
        // Nine places are as many as a pattern holds: the sentence is made in two.
        const std::string places = fill(translate("Step",
                                            "%1 holds only %2, and %3 fits only in %4 and %5 %6 "
                                            "and only in %7 and %5 %8"),
            { corner, pair, a, cellsAnd(step, 1, 1), opposite,
                unitName(step.units[0], UnitForm::WithIn), cellsAnd(step, 2, 1),
                unitName(step.units[1], UnitForm::WithIn) });
        // The struck digit b goes from the opposite corner (%2), because the second template
        // passes opposite into that place.
        return fill(translate("Step",
                        "%1; were %2 %3, %4 would be %5, %6 %3, and the four cells could swap "
                        "them, so the puzzle would have two solutions, and %3 goes from %2"),
            { places, opposite, b, cellsAnd(step, 1, 2), a, corner });
    }

} // namespace

std::string describeRectangleType(const Step &step)
{
    // Any technique without its own case, such as HiddenUniqueRectangle, is written by hidden.
    switch (step.technique) {
    case Technique::UniqueRectangleType2:
        return typeTwo(step);
    case Technique::UniqueRectangleType3:
        return typeThree(step);
    case Technique::UniqueRectangleType4:
        return typeFour(step);
    case Technique::UniqueRectangleType5:
        return typeFive(step);
    case Technique::UniqueRectangleType6:
        return typeSix(step);
    case Technique::UniqueRectangleMissingMark: // a strong link for type 4, none for type 2
        // The presence of units alone decides between the type 4 and type 2 wording.
        return step.units.empty() ? typeTwo(step) : typeFour(step);
    default:
        return hidden(step);
    }
}

std::string describeUniqueness(const Step &step)
{
    using translation::fill;
    using translation::translate;
    const std::string pair = joinWithAnd(digitNames(step.digits));
    // cells.front() is the one cell with three digits and digits.front() is the digit it takes.
    // units.front() is the group where another of its digits lies three times.
    if (step.technique == Technique::BugPlusOne)
        return fill(translate("Step",
                        "every empty cell but %1 holds two digits; were it not %2, the one of its "
                        "digits that %3 holds three times, each digit would lie twice in each "
                        "group and the puzzle would not have one solution, so %1 is %2"),
            { cellName(step.cells.front()), std::to_string(step.digits.front()),
                unitName(step.units.front()) });
    // For the plain rectangle the corner that loses marks is the first elimination's cell. Every
    // other cell is named as a pair holder, and any copy of that corner in cells is dropped too.
    const int fourth = step.eliminations.front().cell;
    std::vector<int> others;
    for (int cell : step.cells) {
        if (cell != fourth)
            others.push_back(cell);
    }
    // The pair is joined with "or" for the corner ("3 or 7 too") and with "and" for what goes from
    // it.
    return fill(translate("Step",
                    "%1 hold only %2; were %3 %4 too, the four cells could swap them and the "
                    "puzzle would have two solutions, so %2 go from %3"),
        { joinWithAnd(cellNames(others)), pair, cellName(fourth),
            joinWithOr(digitNames(step.digits)) });
}

} // namespace solver
