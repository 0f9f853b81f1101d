#include "ser/se_scale.h"
#include "ser/se_steps.h"
#include "ser/se_units.h"

#include <array>

// Pointing and claiming, direct (ending in a hidden single) or not.
namespace solver::se {
namespace {

    // The groups where SE looks for a digit held by one crossing group:
    // the boxes to point, then the columns and the rows to claim.
    std::vector<int> unitsToLock(bool pointing)
    {
        std::vector<int> units;
        for (int k = pointing ? 0 : BoardSize; k < (pointing ? BoardSize : UnitCount); ++k)
            units.push_back(seUnit(k));
        return units;
    }

    const std::vector<int> &lockingUnits(bool pointing)
    {
        static const std::vector<int> boxes = unitsToLock(true);
        static const std::vector<int> lines = unitsToLock(false);
        return pointing ? boxes : lines;
    }

    // The digit's places in `unit` (two at least) all lie in `crossing`.
    bool lockedIn(unsigned places, int unit, int crossing)
    {
        if (placeCount(places) < 2)
            return false;
        for (int k = 0; k < BoardSize; ++k) {
            if ((places >> k & 1u) && !inUnit(Units.cells[unit][k], crossing))
                return false;
        }
        return true;
    }

    // The cell left as the digit's only place in a group that crosses
    // `crossing` beside `unit`, once the digit is struck from `crossing`; or -1.
    int hiddenSingleLeft(const Candidates &marks, int unit, int crossing, int digit)
    {
        for (int third : crossingUnits(crossing)) {
            const unsigned places = placesIn(marks, third, digit);
            if (third == unit || third / BoardSize != unit / BoardSize || placeCount(places) < 2)
                continue;
            int left = -1;
            int count = 0;
            for (int k = 0; k < BoardSize; ++k) {
                const int cell = Units.cells[third][k];
                if ((places >> k & 1u) && !inUnit(cell, crossing)) {
                    left = cell;
                    ++count;
                }
            }
            if (count == 1)
                return left;
        }
        return -1;
    }

    std::optional<RatedStep> findLockingOf(const Candidates &marks, bool pointing, bool direct)
    {
        for (int digit = 1; digit <= BoardSize; ++digit) {
            for (int unit : lockingUnits(pointing)) {
                const unsigned places = placesIn(marks, unit, digit);
                for (int crossing : crossingUnits(unit)) {
                    if (!lockedIn(places, unit, crossing))
                        continue;
                    auto strikes = strikesOutside(marks, crossing, unit, digit);
                    const int single = direct ? hiddenSingleLeft(marks, unit, crossing, digit) : -1;
                    if (strikes.empty() || (direct && single < 0))
                        continue;
                    RatedStep rated = direct
                        ? placing(pointing ? DirectPointing : DirectClaiming, single, digit)
                        : striking(pointing ? Pointing : Claiming, Technique::Pointing);
                    // SE's direct step places its single and leaves the marks as they were.
                    if (!direct)
                        rated.step.eliminations = std::move(strikes);
                    return rated;
                }
            }
        }
        return std::nullopt;
    }

    std::vector<int> crossingOf(int unit)
    {
        std::vector<int> crossing;
        for (int other = 0; other < UnitCount; ++other) {
            int shared = 0;
            for (int cell : Units.cells[unit])
                shared += inUnit(cell, other);
            if (isBox(other) != isBox(unit) && shared == BoxSize)
                crossing.push_back(other);
        }
        return crossing;
    }

} // namespace

const std::vector<int> &crossingUnits(int unit)
{
    static const auto tables = [] {
        std::array<std::vector<int>, UnitCount> all;
        for (int k = 0; k < UnitCount; ++k)
            all[k] = crossingOf(k);
        return all;
    }();
    return tables[unit];
}

std::optional<RatedStep> findDirectLocking(const Grid &, const Candidates &marks)
{
    if (auto pointing = findLockingOf(marks, true, true))
        return pointing;
    return findLockingOf(marks, false, true);
}

std::optional<RatedStep> findLocking(const Grid &, const Candidates &marks)
{
    if (auto pointing = findLockingOf(marks, true, false))
        return pointing;
    return findLockingOf(marks, false, false);
}

} // namespace solver::se
