#include "ladder.h"

#include "ladder_finders.h"
#include "techniques/finders.h"
#include "techniques/units.h"

#include <iterator>

namespace solver {
namespace {

    template<int Size>
    bool findNakedSubset(const Grid &digits, const Candidates &marks, StepFound found)
    {
        return solver::findNakedSubset(digits, marks, Size, found);
    }

    template<int Size>
    bool findHiddenSubset(const Grid &digits, const Candidates &marks, StepFound found)
    {
        return solver::findHiddenSubset(digits, marks, Size, found);
    }

    template<int Size>
    bool findFish(const Grid &digits, const Candidates &marks, StepFound found)
    {
        return solver::findFish(digits, marks, Size, found);
    }

    template<int Size>
    bool findFinnedFish(const Grid &digits, const Candidates &marks, StepFound found)
    {
        return solver::findFinnedFish(digits, marks, Size, found);
    }

    // Each technique's finder, in the ladder's order.
    constexpr Finder Finders[] = {
#define LADDER_ROW(technique, level, needs, family, finder, name, inSentence) finder,
#include "ladder_rows.h"
#undef LADDER_ROW
    };

    // The first step a family's finder tells, the simplest.
    std::optional<Step> firstOf(Finder finder, const Grid &digits, const Candidates &marks)
    {
        std::optional<Step> first;
        finder(digits, marks, [&](Step &&step) {
            first = std::move(step);
            return false;
        });
        return first;
    }

    // A family's step of a row above `hardest` is not taken. The forcing chains and nets
    // weigh their kinds against each other, so they are told where to stop instead: a chain
    // below the limit is then still found where a simpler net would have hidden it.
    std::optional<Step> findUpTo(
        Finder finder, const Grid &digits, const Candidates &marks, Technique hardest)
    {
        if (finder == findForcingChain) {
            std::optional<Step> first;
            findForcingChainUpTo(digits, marks, hardest, [&](Step &&step) {
                first = std::move(step);
                return false;
            });
            return first;
        }
        std::optional<Step> step = firstOf(finder, digits, marks);
        if (step && step->technique > hardest)
            return std::nullopt;
        return step;
    }

} // namespace

Finder familyFinderAt(Technique technique)
{
    const auto row = std::size_t(technique);
    // A family's finder is tried at its first row, which is its simplest technique.
    return row == 0 || Finders[row] != Finders[row - 1] ? Finders[row] : nullptr;
}

bool mayTry(Technique technique, Uniqueness uniqueness)
{
    return !restsOnUniqueness(technique) || uniqueness == Uniqueness::Known;
}

Candidates liveMarks(const Grid &digits, const Candidates &marks)
{
    const Candidates allowed = candidatesOf(digits);
    Candidates live {};
    for (int cell = 0; cell < CellCount; ++cell)
        live[cell] = marks[cell] & allowed[cell];
    return live;
}

std::optional<Step> nextStep(
    const Grid &digits, const Candidates &marks, Uniqueness uniqueness, Technique hardest)
{
    const Candidates live = liveMarks(digits, marks);
    for (int row = 0; row < TechniqueCount && Technique(row) <= hardest; ++row) {
        const Finder finder = familyFinderAt(Technique(row));
        if (!finder || !mayTry(Technique(row), uniqueness))
            continue;
        if (auto step = findUpTo(finder, digits, live, hardest))
            return step;
    }
    return std::nullopt;
}

void apply(const Step &step, Grid &digits, Candidates &marks)
{
    if (step.placement) {
        const auto [cell, digit] = *step.placement;
        digits[cell] = std::uint8_t(digit);
        marks[cell] = 0;
        for (int peer : Units.peers[cell])
            marks[peer] &= ~digitBit(digit);
    }
    for (const Elimination &gone : step.eliminations)
        marks[gone.cell] &= ~digitBit(gone.digit);
}

} // namespace solver
