#include "explanation.h"
#include "technique.h"
#include "translation.h"

// A step as one line of a solution path: its technique, the digit of a
// pattern of one digit, and what it yields in the notation solvers use.
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    // "r4c3 = 7", "r2c1<>5, r2c7<>5"
    std::string yields(const Step &step)
    {
        std::string text;
        const auto add
            = [&text](const std::string &item) { text += text.empty() ? item : ", " + item; };
        if (step.placement)
            add(cellName(step.placement->cell) + " = " + std::to_string(step.placement->digit));
        for (const Elimination &gone : step.eliminations)
            add(cellName(gone.cell) + "<>" + std::to_string(gone.digit));
        return text;
    }

    // A placement names its digit already; a fish or a chain of one digit is told by it.
    std::string titleOf(const Step &step)
    {
        const std::string name = techniqueName(step.technique);
        if (step.placement || step.digits.size() != 1)
            return name;
        return fill(translate("Step", "%1 on %2"), { name, std::to_string(step.digits.front()) });
    }

} // namespace

std::string pathLine(const Step &step)
{
    return fill(translate("Step", "%1: %2"), { titleOf(step), yields(step) });
}

} // namespace solver
