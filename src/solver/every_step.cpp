/*
 * Runs every usable technique's finder over one position and gathers all the steps they report
 * into one list, ordered by technique. A Collector drops any step whose technique, placement and
 * eliminations match one already taken. From the first forcing family on, it counts new forcing
 * steps and runs one shared clock, and it tells the finder to stop once either bound is reached,
 * marking the list as cut. startFamily has to be called before each finder hands over its steps,
 * so that take knows whether the count and clock apply.
 */
#include "every_step.h"

#include "ladder_finders.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace solver {
namespace {

    // What tells two steps of one technique apart for the list: what they yield.
    using Yield = std::tuple<Technique, int, int, std::vector<std::pair<int, int>>>;

    Yield yieldOf(const Step &step)
    {
        // Eliminations are sorted so that two steps striking the same marks in a different order
        // compare equal.
        std::vector<std::pair<int, int>> gone;
        for (const Elimination &elimination : step.eliminations)
            gone.emplace_back(elimination.cell, elimination.digit);
        std::sort(gone.begin(), gone.end());
        // A step with no placement gets cell -1, so it never matches a step that places a digit.
        const Placement placed = step.placement.value_or(Placement { -1, 0 });
        return { step.technique, placed.cell, placed.digit, std::move(gone) };
    }

    bool isForcing(Technique technique)
    {
        // ContradictionChain and every technique declared after it count as forcing.
        return technique >= Technique::ContradictionChain;
    }

    // Keeps the steps of one yield once, and the forcing ones within the bound.
    class Collector
    {
    public:
        explicit Collector(ForcingBound bound)
            : bound_(bound)
        { }

        void startFamily(Technique first)
        {
            forcing_ = isForcing(first);
            // The deadline is set once, at the first forcing family, and is shared by all later
            // forcing families rather than reset for each.
            if (forcing_ && !deadline_)
                deadline_ = std::chrono::steady_clock::now() + bound_.time;
        }

        // Whether the finder may go on.
        bool take(Step &&step)
        {
            if (seen_.insert(yieldOf(step)).second) {
                list_.steps.push_back(std::move(step));
                // Only new steps are counted; the bool adds 0 or 1.
                forcingCount_ += forcing_;
            }
            // Checked even for a duplicate, so a finder that keeps repeating itself past the bound
            // is still stopped.
            if (forcing_ && (forcingCount_ >= bound_.steps || timeIsUp())) {
                list_.forcingCut = true;
                return false;
            }
            return true;
        }

        void cut() { list_.forcingCut = true; }

        bool timeIsUp() const
        {
            return deadline_ && std::chrono::steady_clock::now() >= *deadline_;
        }

        EveryStep done()
        {
            // The stable sort keeps each technique's steps in the order its finder found them.
            std::stable_sort(list_.steps.begin(), list_.steps.end(),
                [](const Step &a, const Step &b) { return a.technique < b.technique; });
            return std::move(list_);
        }

    private:
        ForcingBound bound_;
        EveryStep list_;
        std::set<Yield> seen_;
        bool forcing_ = false;
        std::size_t forcingCount_ = 0;
        std::optional<std::chrono::steady_clock::time_point> deadline_;
    };

} // namespace

EveryStep everyStep(
    const Grid &digits, const Candidates &marks, Uniqueness uniqueness, ForcingBound bound)
{
    // Finders are given the marks with filled cells and peers of placed digits removed.
    const Candidates live = liveMarks(digits, marks);
    Collector collector(bound);
    for (int row = 0; row < TechniqueCount; ++row) {
        const Technique technique = Technique(row);
        const Finder finder = familyFinderAt(technique);
        // Families with no finder, or not allowed under the given uniqueness, are skipped before
        // startFamily, so they never start the clock.
        if (!finder || !mayTry(technique, uniqueness))
            continue;
        collector.startFamily(technique);
        // The nested nets, the slowest, only while the bound leaves time; the first of them.
        if (technique == Technique::NestedForcingNet) {
            if (collector.timeIsUp())
                continue;
            // Only the first nested net is taken. The list is then marked cut because more may
            // exist, and returning false stops the finder.
            finder(digits, live, [&](Step &&step) {
                collector.take(std::move(step));
                collector.cut();
                return false;
            });
            continue;
        }
        finder(digits, live, [&](Step &&step) { return collector.take(std::move(step)); });
    }
    return collector.done();
}

} // namespace solver
