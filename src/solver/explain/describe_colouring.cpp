#include "explain/family_sentences.h"
#include "explain/sentence_parts.h"
#include "explain/unit_name.h"
#include "techniques/units.h"
#include "translation.h"

#include <array>

// The sentences of colouring: the colours of the clusters, named A and B (and
// C and D for the second cluster of a multi-colouring, see
// colouring/multi_colouring.cpp), then why a colour is false or a mark goes.
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    std::string colour(const Step &step, std::size_t which)
    {
        return joinWithCommas(cellNames(step.sets[which]));
    }

    // The first two cells, one of each colour, that see each other.
    std::array<int, 2> meeting(const std::vector<int> &first, const std::vector<int> &second)
    {
        for (int a : first)
            for (int b : second)
                if (seesEachOther(a, b))
                    return { a, b };
        return { first.front(), second.front() }; // not reached: the finder saw them meet
    }

    // Two cells of the colour in the step's group.
    std::array<int, 2> wrapped(const Step &step)
    {
        std::vector<int> inside;
        for (int cell : step.sets[0])
            if (inUnit(cell, step.units.front()))
                inside.push_back(cell);
        return { inside[0], inside[1] };
    }

    std::string simpleHead(const Step &step)
    {
        return fill(translate("Step",
                        "the %1s joined by strong links take two colours, one true, one false; "
                        "A: %2; B: %3"),
            { std::to_string(step.digits.front()), colour(step, 0), colour(step, 1) });
    }

    std::string multiHead(const Step &step)
    {
        return fill(translate("Step",
                        "two clusters of %1s joined by strong links, each in two colours, one "
                        "true, one false; A: %2; B: %3; C: %4; D: %5"),
            { std::to_string(step.digits.front()), colour(step, 0), colour(step, 1),
                colour(step, 2), colour(step, 3) });
    }

    std::string tail(const Step &step)
    {
        const std::string digit = std::to_string(step.digits.front());
        const std::string gone = eliminationsByDigit(step);
        if (step.technique == Technique::SimpleColouringTrap)
            return fill(
                translate("Step", "what sees both A and B cannot be %1: %2"), { digit, gone });
        if (step.technique == Technique::SimpleColouringWrap) {
            const auto [a, b] = wrapped(step);
            return fill(translate("Step", "%1 and %2 of A lie %3, so A is false: %4"),
                { cellName(a), cellName(b), unitName(step.units.front(), UnitForm::WithIn), gone });
        }
        const auto [a, c] = meeting(step.sets[0], step.sets[2]);
        if (step.technique == Technique::MultiColouringType1)
            return fill(translate("Step",
                            "%1 of A sees %2 of C, so B or D is true; what sees both B and D "
                            "cannot be %3: %4"),
                { cellName(a), cellName(c), digit, gone });
        const auto [a2, d] = meeting(step.sets[0], step.sets[3]);
        return fill(
            translate("Step", "A sees C at %1 and %2, and D at %3 and %4, so A is false: %5"),
            { cellName(a), cellName(c), cellName(a2), cellName(d), gone });
    }

} // namespace

std::string describeColouring(const Step &step)
{
    const bool simple = step.technique == Technique::SimpleColouringTrap
        || step.technique == Technique::SimpleColouringWrap;
    return fill("%1; %2", { simple ? simpleHead(step) : multiHead(step), tail(step) });
}

} // namespace solver
