/*
 * Checks a board in a fixed order and returns at the first finding. It looks for a repeated digit
 * in a group, then counts the givens' solutions, then looks for placed digits that differ from the
 * only solution, then for pencil marks that leave it out, and finally checks whether the board is
 * full. The solution comes from the givens alone, so a wrong placed digit cannot change it. The
 * two-argument form passes the placed digits as the givens too.
 */
#include "check.h"

#include "conflicts.h"
#include "explain/check_messages.h"
#include "explain/unit_name.h"
#include "solution_count.h"
#include "techniques/units.h"

#include <optional>

namespace solver {
namespace {

    // The first group, rows then columns then boxes, where a digit repeats;
    // of its repeated digits the lowest. The user's digits come before the
    // givens, since the mistake to go to is the user's.
    std::optional<CheckResult> repeatedDigit(const Grid &givens, const Grid &digits)
    {
        for (int unit = 0; unit < UnitCount; ++unit) {
            RepeatTally tally;
            for (int cell : Units.cells[unit])
                tally.add(digits[cell]);
            if (tally.repeated == 0)
                continue;
            const int digit = firstDigit(tally.repeated);
            std::vector<int> cells;
            // Two passes, user cells first and givens second. So with a user's 5 and a given 5 in
            // one row, the user's cell is listed first.
            for (const bool given : { false, true })
                for (int cell : Units.cells[unit])
                    if (digits[cell] == digit && (givens[cell] == digit) == given)
                        cells.push_back(cell);
            return CheckResult { CheckKind::RepeatedDigit,
                messages::repeatedDigit(digit, int(cells.size()), unitName(unit, UnitForm::WithIn)),
                cells };
        }
        return std::nullopt;
    }

    std::vector<int> wrongDigits(const Grid &digits, const Grid &solution)
    {
        std::vector<int> cells;
        for (int cell = 0; cell < CellCount; ++cell) {
            if (digits[cell] != 0 && digits[cell] != solution[cell])
                cells.push_back(cell);
        }
        return cells;
    }

    std::vector<int> wrongMarks(const Grid &digits, const Candidates &marksOn, const Grid &solution)
    {
        std::vector<int> cells;
        for (int cell = 0; cell < CellCount; ++cell) {
            if (digits[cell] == 0 && marksOn[cell] != 0
                && !(marksOn[cell] & digitBit(solution[cell])))
                cells.push_back(cell);
        }
        return cells;
    }

} // namespace

CheckResult check(const Grid &digits, const Candidates &marksOn)
{
    return check(digits, digits, marksOn);
}

CheckResult check(const Grid &givens, const Grid &digits, const Candidates &marksOn)
{
    if (auto repeated = repeatedDigit(givens, digits))
        return *repeated;
    // solution is read only on the One path below.
    Grid solution {};
    switch (countSolutions(givens, &solution)) {
    case SolutionCount::None:
        return { CheckKind::NoSolution, messages::noSolution(), {} };
    case SolutionCount::Many:
        return { CheckKind::ManySolutions, messages::manySolutions(), {} };
    case SolutionCount::One:
        break;
    }
    if (auto cells = wrongDigits(digits, solution); !cells.empty())
        return { CheckKind::WrongDigits, messages::wrongDigits(int(cells.size())), cells };
    if (auto cells = wrongMarks(digits, marksOn, solution); !cells.empty())
        return { CheckKind::WrongMarks, messages::wrongMarks(int(cells.size())), cells };
    // Reached with no repeats and no wrong digits, so the board equals the solution exactly when
    // no cell is empty.
    if (digits == solution)
        return { CheckKind::Solved, messages::solved(), {} };
    return { CheckKind::NoMistakes, messages::noMistakes(), {} };
}

} // namespace solver
