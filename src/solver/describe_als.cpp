/*
 * Writes the ALS-XZ and ALS-XY-wing explanations in plain English, without the translator, from
 * the step's sets, their units and its digits. x is digits[0] and z is the last digit. y,
 * digits[1], appears only in the three-set form.
 */
#include "describe_text.h"
#include "units.h"

// The sentences of the almost locked sets: each set named by its cells and group.
namespace solver {
namespace {

    // "r1c1 and r1c2 in row 1"
    std::string setText(const Step &step, std::size_t set)
    {
        // sets[set] and units[set] go together: the set's cells and the group that holds them.
        return joinWithAnd(cellNames(step.sets[set])) + " in " + unitName(step.units[set]);
    }

    std::string goneFrom(const Step &step)
    {
        std::vector<int> cells;
        // If one cell loses several digits, it is listed once per elimination.
        for (const Elimination &gone : step.eliminations)
            cells.push_back(gone.cell);
        return joinWithCommas(cellNames(cells));
    }

} // namespace

std::string describeAlmostLockedSets(const Step &step)
{
    const std::string x = std::to_string(step.digits[0]);
    const std::string z = std::to_string(step.digits.back());
    // ALS-XZ uses two sets; any other technique here is given three, with y at digits[1].
    if (step.technique == Technique::AlsXz)
        return setText(step, 0) + " and " + setText(step, 1)
            + " each hold one digit more than cells; every " + x + " of the first sees every " + x
            + " of the second, so one set holds no " + x + " and is locked, and " + z
            + " lies in one of them: " + z + " goes from " + goneFrom(step);
    const std::string y = std::to_string(step.digits[1]);
    return setText(step, 0) + ", " + setText(step, 1) + " and " + setText(step, 2)
        + " each hold one digit more than cells; every " + x + " of the first sees every " + x
        + " of the third, and every " + y + " of the second every " + y + " of the third; were " + z
        + " in neither the first nor the second, the first would hold " + x + ", the third " + y
        + ", and the second would lack a digit: " + z + " goes from " + goneFrom(step);
}

} // namespace solver
