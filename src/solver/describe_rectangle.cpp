/*
 * Writes the English explanations of unique rectangle type 2, type 4 and the hidden form. They are
 * built from the step's four cells, its pair of digits and its eliminations. b is the digit of the
 * first elimination and a is the other digit of the pair. cellsAnd names a run of the step's
 * cells, so each sentence picks out the floor, the roof or the neighbours by position.
 */
#include "describe_text.h"
#include "units.h"

// The sentences of the unique rectangles beside type 1; the step's cells are
// the floor, then the roof (for a hidden one: the corner of only the pair,
// its two neighbours, the opposite corner).
namespace solver {
namespace {

    std::string cellsAnd(const Step &step, std::size_t first, std::size_t count)
    {
        // Names count cells starting at index first. For example, (step, 2, 2) names the roof,
        // cells[2] and cells[3].
        return joinWithAnd(cellNames(
            { step.cells.begin() + long(first), step.cells.begin() + long(first + count) }));
    }

    std::string goneFrom(const Step &step)
    {
        std::vector<int> cells;
        for (const Elimination &gone : step.eliminations)
            cells.push_back(gone.cell);
        return joinWithCommas(cellNames(cells));
    }

    std::string otherOfPair(const Step &step, int digit)
    {
        // Returns digits[1] when digit is digits[0], and digits[0] otherwise, including for a
        // digit outside the pair.
        return std::to_string(step.digits[0] == digit ? step.digits[1] : step.digits[0]);
    }

} // namespace

std::string describeRectangleType(const Step &step)
{
    const std::string pair = joinWithAnd(digitNames(step.digits));
    // Every form takes b from the first elimination; type 2 names it as the third digit of the
    // roof.
    const std::string b = std::to_string(step.eliminations.front().digit);
    const std::string a = otherOfPair(step, step.eliminations.front().digit);
    if (step.technique == Technique::UniqueRectangleType2)
        return cellsAnd(step, 0, 2) + " hold only " + pair + ", and " + cellsAnd(step, 2, 2)
            + " hold only "
            + joinWithAnd({ std::to_string(step.digits[0]), std::to_string(step.digits[1]), b })
            + "; were neither " + b + ", the four cells could swap " + pair
            + " and the puzzle would have two solutions, so one of them is " + b + ", and " + b
            + " goes from " + goneFrom(step);
    if (step.technique == Technique::UniqueRectangleType4)
        return cellsAnd(step, 0, 2) + " hold only " + pair + ", and in " + unitName(step.units[0])
            + ", " + a + " fits only in " + cellsAnd(step, 2, 2) + "; were one of these " + b
            + ", the other would be " + a
            + " and the four cells could swap them, so the puzzle would have two solutions, and "
            + b + " goes from " + goneFrom(step);
    // Hidden form: cells[0] is the corner, cells[1] and cells[2] are its neighbours, and cells[3]
    // is the opposite corner. units[0] and units[1] are the groups in which a fits only in one
    // neighbour and the opposite corner.
    const std::string corner = cellName(step.cells[0]), opposite = cellName(step.cells[3]);
    return corner + " holds only " + pair + ", and " + a + " fits only in " + cellsAnd(step, 1, 1)
        + " and " + opposite + " in " + unitName(step.units[0]) + " and only in "
        + cellsAnd(step, 2, 1) + " and " + opposite + " in " + unitName(step.units[1]) + "; were "
        + opposite + " " + b + ", " + cellsAnd(step, 1, 2) + " would be " + a + ", " + corner + " "
        + b + ", and the four cells could swap them, so the puzzle would have two solutions, and "
        + b + " goes from " + opposite;
}

} // namespace solver
