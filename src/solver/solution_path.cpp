/*
 * Runs the logical solver from a position, step by step, and sums the path it takes. walkPath is
 * the loop. pathTelling records each step with the position it was taken from and passes the step
 * on. summaryOf and summedPath then count steps per family, find the hardest step and its level,
 * and attach an SER estimate. summedPath runs the estimate on another thread, feeding it steps
 * through a shared PathSoFar. An Ending guard closes that shared path on every exit so the
 * estimate can finish.
 */
#include "solution_path.h"

#include "path_so_far.h"
#include "ser_estimate.h"

#include <algorithm>
#include <future>
#include <system_error>

namespace solver {

WalkEnd walkPath(
    Grid digits, Candidates marks, Uniqueness uniqueness, Technique hardest, const StepVisit &visit)
{
    // digits and marks are copies taken by value, so the caller's position is left as it was.
    while (std::count(digits.begin(), digits.end(), 0) > 0) {
        const std::optional<Step> step = nextStep(digits, marks, uniqueness, hardest);
        if (!step)
            return WalkEnd::Stuck;
        // The visit sees the position before apply, which is why each recorded position is the one
        // the step is taken from.
        if (!visit(*step, digits, marks))
            return WalkEnd::Stopped;
        apply(*step, digits, marks);
    }
    return WalkEnd::Solved;
}

namespace {

    using StepTold = std::function<void(const Step &)>;

    std::optional<SolutionPath> pathTelling(const Grid &digits, const Candidates &marks,
        Uniqueness uniqueness, const std::atomic<bool> &cancelled, const StepTold &told)
    {
        SolutionPath path;
        const WalkEnd end = walkPath(digits, marks, uniqueness, hardestOf(Level::Extreme),
            [&](const Step &step, const Grid &digitsBefore, const Candidates &marksBefore) {
                path.steps.push_back(step);
                path.before.push_back({ digitsBefore, marksBefore });
                told(step);
                // Returning false makes walkPath return Stopped, so cancellation takes effect
                // after the current step is recorded.
                return !cancelled.load();
            });
        // The flag is read again because it may be set after the last visit while the walk still
        // ended Solved or Stuck.
        if (end == WalkEnd::Stopped || cancelled.load())
            return std::nullopt;
        path.solved = end == WalkEnd::Solved;
        return path;
    }

    // Everything but the rating.
    PathSummary countsOf(const SolutionPath &path)
    {
        PathSummary summary;
        for (std::size_t i = 0; i < path.steps.size(); ++i) {
            const Technique technique = path.steps[i].technique;
            ++summary.stepsByFamily[std::size_t(familyOf(technique))];
            // The strict comparison keeps the earliest step of the hardest technique: for
            // techniques 3, 5, 5 it picks step 1.
            if (!summary.hardestStep
                || technique > path.steps[std::size_t(*summary.hardestStep)].technique)
                summary.hardestStep = int(i);
        }
        // A path with no steps stays at Level::Easy with no hardest step.
        if (!path.solved) {
            summary.level = Level::Extreme;
            return summary;
        }
        if (summary.hardestStep)
            summary.level = levelOf(path.steps[std::size_t(*summary.hardestStep)].technique);
        return summary;
    }

    // A path that ends and has something to solve.
    bool rated(const SolutionPath &path, const PathSummary &summary)
    {
        return path.solved && summary.hardestStep;
    }

    // Ends the shared path however the walk ends, so that the estimate never waits for ever.
    struct Ending
    {
        PathSoFar &path;
        bool solved = false;
        ~Ending() { path.end(solved); }
    };

} // namespace

std::optional<SolutionPath> solutionPath(const Grid &digits, const Candidates &marks,
    Uniqueness uniqueness, const std::atomic<bool> &cancelled)
{
    return pathTelling(digits, marks, uniqueness, cancelled, [](const Step &) {});
}

PathSummary summaryOf(const SolutionPath &path)
{
    PathSummary summary = countsOf(path);
    if (rated(path, summary))
        summary.ser = serEstimate(path.before.front().digits, path.steps);
    return summary;
}

std::optional<SummedPath> summedPath(const Grid &digits, const Candidates &marks,
    Uniqueness uniqueness, const std::atomic<bool> &cancelled)
{
    PathSoFar soFar(digits);
    std::future<std::optional<double>> rating;
    std::optional<SolutionPath> path;
    {
        Ending ending { soFar };
        const auto rate = [&] { return serEstimate(digits, soFar, cancelled); };
        try {
            // std::async throws std::system_error when it cannot start a thread.
            rating = std::async(std::launch::async, rate);
        } catch (const std::system_error &) {
            // A deferred task runs inside rating.get(), after Ending has closed the shared path,
            // so it sees the whole path.
            rating = std::async(std::launch::deferred, rate); // no thread: after the path
        }
        path = pathTelling(
            digits, marks, uniqueness, cancelled, [&](const Step &step) { soFar.add(step); });
        // This is set before the block closes so that Ending's destructor reports the outcome.
        ending.solved = path && path->solved;
    }
    // This wait comes after the block because closing the shared path is what lets the estimate
    // finish.
    const std::optional<double> ser = rating.get();
    if (!path || cancelled.load())
        return std::nullopt;
    PathSummary summary = countsOf(*path);
    if (rated(*path, summary))
        summary.ser = ser;
    return SummedPath { std::move(*path), summary };
}

} // namespace solver
