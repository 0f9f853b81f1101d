#include "solution_path.h"

#include "ser_estimate.h"

#include <algorithm>

namespace solver {

WalkEnd walkPath(
    Grid digits, Candidates marks, Uniqueness uniqueness, Technique hardest, const StepVisit &visit)
{
    while (std::count(digits.begin(), digits.end(), 0) > 0) {
        const std::optional<Step> step = nextStep(digits, marks, uniqueness, hardest);
        if (!step)
            return WalkEnd::Stuck;
        if (!visit(*step, digits, marks))
            return WalkEnd::Stopped;
        apply(*step, digits, marks);
    }
    return WalkEnd::Solved;
}

std::optional<SolutionPath> solutionPath(const Grid &digits, const Candidates &marks,
    Uniqueness uniqueness, const std::atomic<bool> &cancelled)
{
    SolutionPath path;
    const WalkEnd end = walkPath(digits, marks, uniqueness, hardestOf(Level::Extreme),
        [&](const Step &step, const Grid &digitsBefore, const Candidates &marksBefore) {
            path.steps.push_back(step);
            path.before.push_back({ digitsBefore, marksBefore });
            return !cancelled.load();
        });
    if (end == WalkEnd::Stopped || cancelled.load())
        return std::nullopt;
    path.solved = end == WalkEnd::Solved;
    return path;
}

PathSummary summaryOf(const SolutionPath &path)
{
    PathSummary summary;
    for (std::size_t i = 0; i < path.steps.size(); ++i) {
        const Technique technique = path.steps[i].technique;
        ++summary.stepsByFamily[std::size_t(familyOf(technique))];
        if (!summary.hardestStep
            || technique > path.steps[std::size_t(*summary.hardestStep)].technique)
            summary.hardestStep = int(i);
    }
    if (!path.solved) {
        summary.level = Level::Extreme;
        return summary;
    }
    if (!summary.hardestStep)
        return summary; // nothing left to solve
    summary.level = levelOf(path.steps[std::size_t(*summary.hardestStep)].technique);
    summary.ser = serEstimate(path.before.front().digits, path.steps);
    return summary;
}

} // namespace solver
