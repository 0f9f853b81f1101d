#include "ladder.h"

#include "techniques/finders.h"
#include "techniques/units.h"

#include <iterator>

namespace solver {
namespace {

    using Finder = std::optional<Step> (*)(const Grid &, const Candidates &);

    template<int Size>
    std::optional<Step> findNakedSubset(const Grid &digits, const Candidates &marks)
    {
        return solver::findNakedSubset(digits, marks, Size);
    }

    template<int Size>
    std::optional<Step> findHiddenSubset(const Grid &digits, const Candidates &marks)
    {
        return solver::findHiddenSubset(digits, marks, Size);
    }

    template<int Size>
    std::optional<Step> findFish(const Grid &digits, const Candidates &marks)
    {
        return solver::findFish(digits, marks, Size);
    }

    template<int Size>
    std::optional<Step> findFinnedFish(const Grid &digits, const Candidates &marks)
    {
        return solver::findFinnedFish(digits, marks, Size);
    }

    // Each technique's finder, in the ladder's order.
    constexpr Finder Finders[] = {
#define LADDER_ROW(technique, level, needs, finder, name, inSentence) finder,
#include "ladder_rows.h"
#undef LADDER_ROW
    };

    // A family's finder is tried at its first row, which is its simplest technique.
    constexpr bool startsFamily(std::size_t row)
    {
        return row == 0 || Finders[row] != Finders[row - 1];
    }

    // A family's step of a row above `hardest` is not taken. The forcing chains and nets
    // weigh their kinds against each other, so they are told where to stop instead: a chain
    // below the limit is then still found where a simpler net would have hidden it.
    std::optional<Step> findUpTo(
        std::size_t row, const Grid &digits, const Candidates &marks, Technique hardest)
    {
        if (Finders[row] == findForcingChain)
            return findForcingChainUpTo(digits, marks, hardest);
        std::optional<Step> step = Finders[row](digits, marks);
        if (step && step->technique > hardest)
            return std::nullopt;
        return step;
    }

    // The marks with every digit placed in a peer struck off, none on filled cells.
    Candidates liveMarks(const Grid &digits, const Candidates &marks)
    {
        const Candidates allowed = candidatesOf(digits);
        Candidates live {};
        for (int cell = 0; cell < CellCount; ++cell)
            live[cell] = marks[cell] & allowed[cell];
        return live;
    }

} // namespace

std::optional<Step> nextStep(
    const Grid &digits, const Candidates &marks, Uniqueness uniqueness, Technique hardest)
{
    const Candidates live = liveMarks(digits, marks);
    for (int row = 0; row < TechniqueCount && Technique(row) <= hardest; ++row) {
        if (!startsFamily(std::size_t(row)))
            continue;
        if (restsOnUniqueness(Technique(row)) && uniqueness != Uniqueness::Known)
            continue;
        if (auto step = findUpTo(std::size_t(row), digits, live, hardest))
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
