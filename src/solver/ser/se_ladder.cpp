/*
 * Tries SE's techniques below chains in a fixed order and returns the first step found, and
 * computes SE's length increase for chains. Our own finders report through a callback, so they are
 * wrapped to stop at their first step and carry SE's difficulty; finders that take a size are
 * bound to it.
 */
#include "ser/se_ladder.h"

#include "ser/se_scale.h"
#include "techniques/finders.h"

#include <functional>

namespace solver::se {
namespace {

    using Finder = std::function<std::optional<RatedStep>(const Grid &, const Candidates &)>;

    // One of our own finders, where SE's technique is the same pattern.
    Finder ours(bool (*find)(const Grid &, const Candidates &, StepFound), double difficulty)
    {
        return [find, difficulty](const Grid &digits, const Candidates &marks) {
            std::optional<RatedStep> rated;
            find(digits, marks, [&](Step &&step) {
                rated = RatedStep { difficulty, std::move(step) };
                return false; // the first is the one SE would take too
            });
            return rated;
        };
    }

    Finder sized(std::optional<RatedStep> (*find)(const Grid &, const Candidates &, int), int size)
    {
        return [find, size](const Grid &digits, const Candidates &marks) {
            return find(digits, marks, size);
        };
    }

    const std::vector<Finder> &seLadder()
    {
        // Built once on first use; the order is the ladder's, so moving an entry changes which
        // step is found first.
        static const std::vector<Finder> ladder = {
            findSingle,
            findDirectLocking,
            sized(findDirectHiddenSet, 2),
            se::findNakedSingle,
            sized(findDirectHiddenSet, 3),
            findLocking,
            sized(findNakedSet, 2),
            sized(se::findFish, 2),
            sized(findHiddenSet, 2),
            sized(findNakedSet, 3),
            sized(se::findFish, 3),
            sized(findHiddenSet, 3),
            ours(solver::findXyWing, XyWing),
            ours(solver::findXyzWing, XyzWing),
            ours(solver::findUniqueRectangle, UniqueRectangle),
            ours(solver::findUniqueRectangleType2, UniqueRectangle),
            ours(solver::findUniqueRectangleType4, UniqueRectangle),
            sized(findNakedSet, 4),
            sized(se::findFish, 4),
            sized(findHiddenSet, 4),
            ours(solver::findBugPlusOne, BugOne),
            findAlignedPairExclusion,
        };
        return ladder;
    }

} // namespace

std::optional<RatedStep> easiestBeforeChains(const Grid &digits, const Candidates &marks)
{
    // Stops at the first finder that yields a step, so later, harder ones are not tried.
    for (const Finder &find : seLadder()) {
        if (auto rated = find(digits, marks))
            return rated;
    }
    return std::nullopt;
}

double lengthIncrease(int complexity)
{
    double added = 0.0;
    int threshold = 4;
    bool byHalf = true;
    // `length` never changes while the threshold grows, so the loop ends. For complexity 10 the
    // length is 8: 8 > 4 adds 0.1 and the threshold becomes 6, 8 > 6 adds 0.1 and it becomes 8,
    // and 8 > 8 stops, giving 0.2. A complexity of 6 or less gives 0.
    for (int length = complexity - 2; length > threshold; byHalf = !byHalf) {
        added += 0.1;
        threshold = byHalf ? threshold * 3 / 2 : threshold * 4 / 3;
    }
    return added;
}

} // namespace solver::se
