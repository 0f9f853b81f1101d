#include "ser/se_scale.h"
#include "ser/se_steps.h"
#include "ser/se_units.h"

#include <array>

// Naked and hidden subsets and basic fish, under SE's conditions: a subset only
// in a group with enough empty cells that it is not merely the rest of it, a
// fish only for a digit placed few enough times.
namespace solver::se {
namespace {

    constexpr double NakedSets[] = { 0, 0, NakedPair, NakedTriple, NakedQuad };
    constexpr double HiddenSets[] = { 0, 0, HiddenPair, HiddenTriple, HiddenQuad };
    constexpr double DirectHiddenSets[] = { 0, 0, DirectHiddenPair, DirectHiddenTriple, 0 };

    // Calls visit(mask) for each set of `size` of the nine, until it returns true.
    template<typename Visit>
    bool anySubset(int size, Visit &&visit)
    {
        for (unsigned mask = 0; mask < 1u << BoardSize; ++mask) {
            if (placeCount(mask) == size && visit(mask))
                return true;
        }
        return false;
    }

    // A group's places of each digit (bit k: its k-th cell), read once for all its subsets.
    using UnitPlaces = std::array<unsigned, BoardSize + 1>;

    UnitPlaces unitPlaces(const Candidates &marks, int unit)
    {
        UnitPlaces places {};
        for (int k = 0; k < BoardSize; ++k)
            forEachDigit(marks[Units.cells[unit][k]], [&](int digit) { places[digit] |= 1u << k; });
        return places;
    }

    // The hidden set's digits (bit d) of the digits `digitMask` (bit d - 1), or 0.
    DigitSet hiddenDigits(const UnitPlaces &own, unsigned digitMask, int size)
    {
        unsigned places = 0;
        for (int digit = 1; digit <= BoardSize; ++digit) {
            if (!(digitMask >> (digit - 1) & 1u))
                continue;
            if (placeCount(own[digit]) < 2)
                return 0;
            places |= own[digit];
        }
        return placeCount(places) == size ? DigitSet(digitMask << 1) : 0;
    }

    unsigned placesOfSet(const UnitPlaces &own, DigitSet set)
    {
        unsigned places = 0;
        forEachDigit(set, [&](int digit) { places |= own[digit]; });
        return places;
    }

    // A digit outside the set that the set's places leave one place in the group, if any.
    std::optional<Placement> singleAfter(
        const UnitPlaces &own, int unit, DigitSet set, unsigned places)
    {
        for (int digit = 1; digit <= BoardSize; ++digit) {
            if (!(set & digitBit(digit)) && placeCount(own[digit]) > 1
                && placeCount(own[digit] & ~places) == 1)
                return Placement { cellOf(unit, own[digit] & ~places), digit };
        }
        return std::nullopt;
    }

    std::vector<Elimination> strikesIn(
        const Candidates &marks, int unit, unsigned places, DigitSet digits)
    {
        std::vector<Elimination> strikes;
        for (int k = 0; k < BoardSize; ++k) {
            const int cell = Units.cells[unit][k];
            if (places >> k & 1u)
                forEachDigit(marks[cell] & digits, [&](int d) { strikes.push_back({ cell, d }); });
        }
        return strikes;
    }

} // namespace

std::optional<RatedStep> findNakedSet(const Grid &digits, const Candidates &marks, int size)
{
    std::optional<RatedStep> found;
    for (int k = 0; k < UnitCount && !found; ++k) {
        const int unit = seUnit(k);
        if (emptyCellsIn(digits, unit) < 2 * size)
            continue;
        anySubset(size, [&](unsigned places) {
            DigitSet set = 0;
            for (int p = 0; p < BoardSize; ++p) {
                const DigitSet own = marks[Units.cells[unit][p]];
                if ((places >> p & 1u) && digitCount(own) < 2)
                    return false;
                set |= (places >> p & 1u) ? own : 0;
            }
            if (digitCount(set) != size)
                return false;
            auto strikes = strikesIn(marks, unit, ~places & 0x1FFu, set);
            if (strikes.empty())
                return false;
            found = striking(NakedSets[size], Technique::NakedPair);
            found->step.eliminations = std::move(strikes);
            return true;
        });
    }
    return found;
}

namespace {

    std::optional<RatedStep> findHiddenSetOf(
        const Grid &digits, const Candidates &marks, int size, bool direct)
    {
        std::optional<RatedStep> found;
        for (int k = 0; k < UnitCount && !found; ++k) {
            const int unit = seUnit(k);
            if (emptyCellsIn(digits, unit) <= (direct ? size : 2 * size))
                continue;
            const UnitPlaces own = unitPlaces(marks, unit);
            anySubset(size, [&](unsigned digitMask) {
                const DigitSet set = hiddenDigits(own, digitMask, size);
                if (!set)
                    return false;
                const unsigned places = placesOfSet(own, set);
                const auto single
                    = direct ? singleAfter(own, unit, set, places) : std::optional<Placement> {};
                if (direct && !single)
                    return false;
                auto strikes = strikesIn(marks, unit, places, DigitSet(AllDigits & ~set));
                if (strikes.empty())
                    return false;
                found = direct ? placing(DirectHiddenSets[size], single->cell, single->digit)
                               : striking(HiddenSets[size], Technique::HiddenPair);
                // SE's direct step places its single and leaves the marks as they were.
                if (!direct)
                    found->step.eliminations = std::move(strikes);
                return true;
            });
        }
        return found;
    }

} // namespace

std::optional<RatedStep> findHiddenSet(const Grid &digits, const Candidates &marks, int size)
{
    return findHiddenSetOf(digits, marks, size, false);
}

std::optional<RatedStep> findDirectHiddenSet(const Grid &digits, const Candidates &marks, int size)
{
    return findHiddenSetOf(digits, marks, size, true);
}

} // namespace solver::se
