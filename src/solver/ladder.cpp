#include "ladder.h"

#include "techniques/finders.h"
#include "techniques/units.h"

#include <iterator>

namespace solver {
namespace {

    using Finder = std::optional<Step> (*)(const Grid &, const Candidates &);

    template<int Size>
    std::optional<Step> nakedSubset(const Grid &digits, const Candidates &marks)
    {
        return findNakedSubset(digits, marks, Size);
    }

    template<int Size>
    std::optional<Step> hiddenSubset(const Grid &digits, const Candidates &marks)
    {
        return findHiddenSubset(digits, marks, Size);
    }

    template<int Size>
    std::optional<Step> fish(const Grid &digits, const Candidates &marks)
    {
        return findFish(digits, marks, Size);
    }

    template<int Size>
    std::optional<Step> finnedFish(const Grid &digits, const Candidates &marks)
    {
        return findFinnedFish(digits, marks, Size);
    }

    // Simplest first, in the order of Technique.
    constexpr Finder Finders[] = { findFullHouse, findHiddenSingle, findNakedSingle, findPointing,
        findClaiming, nakedSubset<2>, hiddenSubset<2>, nakedSubset<3>, hiddenSubset<3>,
        nakedSubset<4>, hiddenSubset<4>, fish<2>, fish<3>, findXyWing, findXyzWing, fish<4>,
        finnedFish<2>, finnedFish<3>, finnedFish<4>, findSingleDigitPattern, findEmptyRectangle,
        findWWing, findWxyzWing, findUniqueRectangle, findUniqueRectangleType2,
        findUniqueRectangleType4, findHiddenUniqueRectangle, findBugPlusOne, findXChain,
        findXyChain, findAic, findGroupedAic, findAlsXz, findAlsXyWing, findSueDeCoq,
        findForcingChain, findNestedForcingNet };

    // The simplest technique each finder gives.
    constexpr Technique FirstTechniques[] = { Technique::FullHouse, Technique::HiddenSingle,
        Technique::NakedSingle, Technique::Pointing, Technique::Claiming, Technique::NakedPair,
        Technique::HiddenPair, Technique::NakedTriple, Technique::HiddenTriple,
        Technique::NakedQuad, Technique::HiddenQuad, Technique::XWing, Technique::Swordfish,
        Technique::XyWing, Technique::XyzWing, Technique::Jellyfish, Technique::FinnedXWing,
        Technique::FinnedSwordfish, Technique::FinnedJellyfish, Technique::Skyscraper,
        Technique::EmptyRectangle, Technique::WWing, Technique::WxyzWing,
        Technique::UniqueRectangle, Technique::UniqueRectangleType2,
        Technique::UniqueRectangleType4, Technique::HiddenUniqueRectangle, Technique::BugPlusOne,
        Technique::XChain, Technique::XyChain, Technique::Aic, Technique::GroupedAic,
        Technique::AlsXz, Technique::AlsXyWing, Technique::SueDeCoq, Technique::ContradictionChain,
        Technique::NestedForcingNet };
    static_assert(std::size(FirstTechniques) == std::size(Finders));
    static_assert(Finders[14] == findXyzWing && Finders[35] == findForcingChain);

    bool restsOnUniqueness(Finder find)
    {
        return find == findUniqueRectangle || find == findUniqueRectangleType2
            || find == findUniqueRectangleType4 || find == findHiddenUniqueRectangle
            || find == findBugPlusOne;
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
    for (std::size_t i = 0; i < std::size(Finders) && FirstTechniques[i] <= hardest; ++i) {
        if (restsOnUniqueness(Finders[i]) && uniqueness != Uniqueness::Known)
            continue;
        if (auto step = Finders[i](digits, live))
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
