#pragma once

#include "grid.h"
#include "ladder.h"
#include "step.h"
#include "technique.h"

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

// The whole path of the logical solver from a position to the end, and what
// it adds up to.
namespace solver {

// How a walk of the logical solver ended.
enum class WalkEnd { Solved, Stuck, Stopped };

// Told each step the walk finds and the position it is taken from, before
// the step is made; false stops the walk.
using StepVisit = std::function<bool(const Step &, const Grid &, const Candidates &)>;

// Takes the simplest step no harder than `hardest` and makes it, over and
// over, until every cell is filled, no step is found, or visit says stop.
WalkEnd walkPath(Grid digits, Candidates marks, Uniqueness uniqueness, Technique hardest,
    const StepVisit &visit);

// A position of the path: its digits, and the marks the solver reasons from.
struct PathPosition
{
    Grid digits;
    Candidates marks;
    bool operator==(const PathPosition &) const = default;
};

struct SolutionPath
{
    std::vector<Step> steps;
    std::vector<PathPosition> before; // the position each step is taken from
    bool solved = false; // every cell filled at the end; else no step leads on
};

// The path from the position; nothing once cancelled, which the walk looks
// at before each step.
std::optional<SolutionPath> solutionPath(const Grid &digits, const Candidates &marks,
    Uniqueness uniqueness, const std::atomic<bool> &cancelled);

struct PathSummary
{
    Level level = Level::Easy; // of the hardest step; Extreme for a path that does not end
    std::optional<int> hardestStep; // the first step of the hardest technique, if any
    std::array<int, FamilyCount> stepsByFamily {};
    std::optional<double> ser; // on Sudoku Explainer's scale, for a path that ends
};

PathSummary summaryOf(const SolutionPath &path);

// A path and its summary, as the path window shows them.
struct SummedPath
{
    SolutionPath path;
    PathSummary summary;
};

// The path from the position and its summary at once: the SER estimate walks
// SE's path on a second thread beside ours, waiting for our steps only where
// SE's chains find nothing. Nothing once cancelled.
std::optional<SummedPath> summedPath(const Grid &digits, const Candidates &marks,
    Uniqueness uniqueness, const std::atomic<bool> &cancelled);

} // namespace solver
