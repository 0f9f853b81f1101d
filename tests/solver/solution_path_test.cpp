/*
 * Checks the solver's solution path and its summary. solutionPath plays a puzzle from its digits
 * and marks one step at a time and keeps the position before each step. summaryOf turns that path
 * into a level, the index of its hardest step, a count of steps per family and an SER estimate.
 * pathOf is the common entry point. The hand-worked cases compare each step's pathLine text to
 * lists written by hand. The other tests cover the saved positions, paths that stop or never
 * start, cancellation, summedPath against the two calls made in turn, and the line format.
 */
#include "explanation.h"
#include "hand_worked_paths.h"
#include "position.h"
#include "puzzles.h"
#include "ser_estimate.h"
#include "solution_path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using solver::Family;
using solver::Grid;
using solver::Technique;

// Shared by every call here that must run to its end; it is never set.
const std::atomic<bool> NeverCancelled = false;

solver::SolutionPath pathOf(const char *puzzle)
{
    const Grid digits = solver::gridFromText(puzzle);
    // The optional is dereferenced unchecked: the tests below get an empty result only with a set
    // flag, and this one stays false.
    return *solver::solutionPath(
        digits, solver::candidatesOf(digits), solver::Uniqueness::Unknown, NeverCancelled);
}

std::vector<std::string> linesOf(const solver::SolutionPath &path)
{
    std::vector<std::string> lines;
    for (const solver::Step &step : path.steps)
        lines.push_back(solver::pathLine(step));
    return lines;
}

std::vector<std::string> texts(const std::vector<const char *> &lines)
{
    return { lines.begin(), lines.end() };
}

// The families' counts, the others none.
std::array<int, solver::FamilyCount> counted(const std::vector<std::pair<Family, int>> &counts)
{
    // Value-initialised to zero, so a family left out of counts reads as none; if a family is
    // listed twice, its last count wins.
    std::array<int, solver::FamilyCount> all {};
    for (const auto &[family, count] : counts)
        all[std::size_t(family)] = count;
    return all;
}

struct HandWorkedPath
{
    const char *name;
    const char *puzzle;
    // A reference, so the list it names must outlive the test parameters that hold it.
    const std::vector<const char *> &lines;
    solver::Level level;
    // A 0-based index into the path's steps, as the synthetic path below shows: its first X-wing,
    // at index 1, is the hardest.
    int hardestStep;
    std::vector<std::pair<Family, int>> families;
};

class HandWorked : public ::testing::TestWithParam<HandWorkedPath>
{ };

TEST_P(HandWorked, EveryStepToTheEndAndItsSummary)
{
    const HandWorkedPath &c = GetParam();
    const solver::SolutionPath path = pathOf(c.puzzle);
    EXPECT_TRUE(path.solved);
    EXPECT_EQ(linesOf(path), texts(c.lines));
    const solver::PathSummary summary = solver::summaryOf(path);
    EXPECT_EQ(summary.level, c.level);
    EXPECT_EQ(summary.hardestStep, c.hardestStep);
    EXPECT_EQ(summary.stepsByFamily, counted(c.families));
    // The summary's rating must equal serEstimate run on the same steps from the starting grid.
    EXPECT_EQ(summary.ser, solver::serEstimate(solver::gridFromText(c.puzzle), path.steps));
}

// The easy one's hardest step is its hidden single, the full houses being simpler.
INSTANTIATE_TEST_SUITE_P(Puzzles, HandWorked,
    ::testing::Values(HandWorkedPath { "Easy", hand_worked::FourEmpty, hand_worked::FourEmptyPath,
                          solver::Level::Easy, 0, { { Family::Singles, 4 } } },
        HandWorkedPath { "XWing", hand_worked::XWingPuzzle, hand_worked::XWingPath,
            solver::Level::Hard, 0, { { Family::Fish, 1 }, { Family::Singles, 18 } } }),
    [](const auto &info) { return std::string(info.param.name); });

// Each step is taken from the board with the steps before it made: the digits
// placed so far, and the marks they and the X-wing struck.
TEST(SolutionPath, KeepsThePositionBeforeEachStep)
{
    const solver::SolutionPath path = pathOf(hand_worked::XWingPuzzle);
    // The path keeps one position per step, taken before that step is applied.
    ASSERT_EQ(path.before.size(), path.steps.size());
    const Grid start = solver::gridFromText(hand_worked::XWingPuzzle);
    EXPECT_EQ(path.before[0].digits, start);
    EXPECT_EQ(path.before[0].marks, solver::candidatesOf(start));
    // The position after two steps: the X-wing at index 0, then the hidden single r8c3 = 1. So the
    // digits differ from the start in that one cell only.
    const solver::PathPosition &third = path.before[2];
    Grid placed = start;
    placed[rc(8, 3)] = 1;
    EXPECT_EQ(third.digits, placed);
    EXPECT_EQ(third.marks[rc(8, 1)], solver::digitBit(4)); // 1 struck by the X-wing
    EXPECT_EQ(third.marks[rc(1, 9)], solver::digitBit(3) | solver::digitBit(5));
    EXPECT_EQ(third.marks[rc(5, 3)], solver::digitBit(3)); // 1 struck by the hidden single
    // A cell that holds a digit keeps no marks.
    EXPECT_EQ(third.marks[rc(8, 3)], 0);
}

// Counted from the steps alone, of a path that does not end (which has no rating to estimate):
// the techniques, in the order the path takes them.
TEST(SolutionPath, ItsHardestStepIsTheFirstOfTheHardestTechnique)
{
    solver::SolutionPath path;
    for (const Technique technique :
        { Technique::FullHouse, Technique::XWing, Technique::HiddenSingle, Technique::XWing }) {
        // Only the technique matters to the summary here, so every other field stays empty. A
        // blank position is pushed as well, to keep before and steps the same length.
        path.steps.push_back({ technique, {}, {}, {}, std::nullopt, {} });
        path.before.push_back({});
    }
    const solver::PathSummary summary = solver::summaryOf(path);
    // The X-wings sit at indices 1 and 3; ties go to the earlier one. Like the stuck path below, a
    // path that does not end rates Extreme whatever its steps and has no SER.
    EXPECT_EQ(summary.hardestStep, 1);
    EXPECT_EQ(summary.level, solver::Level::Extreme);
    EXPECT_FALSE(summary.ser.has_value());
    EXPECT_EQ(summary.stepsByFamily, counted({ { Family::Singles, 2 }, { Family::Fish, 2 } }));
}

TEST(SolutionPath, StopsWhereNoStepLeadsOn)
{
    // An empty grid with every mark on: no technique applies, so the path stops at once. It still
    // returns a value, unsolved and with no steps.
    const Position everyMarkOn;
    const auto path = solver::solutionPath(
        everyMarkOn.digits, everyMarkOn.marks, solver::Uniqueness::Unknown, NeverCancelled);
    ASSERT_TRUE(path.has_value());
    EXPECT_FALSE(path->solved);
    EXPECT_TRUE(path->steps.empty());
    const solver::PathSummary summary = solver::summaryOf(*path);
    EXPECT_EQ(summary.level, solver::Level::Extreme);
    EXPECT_FALSE(summary.hardestStep.has_value());
    EXPECT_FALSE(summary.ser.has_value());
}

TEST(SolutionPath, OfASolvedBoardIsEmpty)
{
    const solver::SolutionPath path = pathOf(puzzles::Solved);
    EXPECT_TRUE(path.solved);
    EXPECT_TRUE(path.steps.empty());
    // With no steps there is no hardest one to point to.
    EXPECT_FALSE(solver::summaryOf(path).hardestStep.has_value());
}

TEST(SolutionPath, GivesNothingOnceCancelled)
{
    // The flag is already set before the walk starts. The result is then empty rather than a
    // partial path.
    const std::atomic<bool> cancelled = true;
    const Grid digits = solver::gridFromText(hand_worked::XWingPuzzle);
    EXPECT_FALSE(solver::solutionPath(
        digits, solver::candidatesOf(digits), solver::Uniqueness::Unknown, cancelled)
                     .has_value());
}

class SummedAtOnce : public ::testing::TestWithParam<const char *>
{ };

// The window's path and summary, the rating worked out beside the walk, are those of the
// path and its summary worked out one after the other.
TEST_P(SummedAtOnce, AsThePathAndThenItsSummary)
{
    const Grid digits = solver::gridFromText(GetParam());
    const solver::Candidates marks = solver::candidatesOf(digits);
    // Each member is compared on its own, so a mismatch names the part that differs.
    const auto summed
        = solver::summedPath(digits, marks, solver::Uniqueness::Known, NeverCancelled);
    const auto path
        = solver::solutionPath(digits, marks, solver::Uniqueness::Known, NeverCancelled);
    ASSERT_TRUE(summed.has_value());
    EXPECT_EQ(summed->path.steps, path->steps);
    EXPECT_EQ(summed->path.before, path->before);
    EXPECT_EQ(summed->path.solved, path->solved);
    const solver::PathSummary summary = solver::summaryOf(*path);
    EXPECT_EQ(summed->summary.level, summary.level);
    EXPECT_EQ(summed->summary.hardestStep, summary.hardestStep);
    EXPECT_EQ(summed->summary.stepsByFamily, summary.stepsByFamily);
    // Both puzzles are solved to the end, so a rating must exist before the two are compared.
    ASSERT_TRUE(summary.ser.has_value());
    EXPECT_EQ(summed->summary.ser, summary.ser);
}

// Red Dwarf, one of the published hard puzzles, two steps in (r1c8 and r5c7 placed): where SE
// would nest chains, the rating takes our own step, which it waits for.
INSTANTIATE_TEST_SUITE_P(Puzzles, SummedAtOnce,
    ::testing::Values(hand_worked::XWingPuzzle,
        "12.3...8435....1....4........54..2..6...7.8.......8.9...31..5.......9.7.....6...8"));

TEST(SummedPath, GivesNothingOnceCancelled)
{
    const std::atomic<bool> cancelled = true;
    const Grid digits = solver::gridFromText(hand_worked::XWingPuzzle);
    EXPECT_FALSE(solver::summedPath(
        digits, solver::candidatesOf(digits), solver::Uniqueness::Known, cancelled)
                     .has_value());
}

struct PathLineCase
{
    const char *name;
    solver::Step step;
    const char *line;
};

class PathLine : public ::testing::TestWithParam<PathLineCase>
{ };

TEST_P(PathLine, NamesTheTechniqueAndWhatItYields)
{
    // The line is the technique's name, then the placement as "rc = d" and each elimination as
    // "rc<>d", joined by ", ".
    EXPECT_EQ(solver::pathLine(GetParam().step), GetParam().line);
}

// Cells and units never appear in the line. The X-wing names its one digit ("on 5"), while the
// hidden single and forcing net do not. In the last case a placement and an elimination together
// show the placement coming first.
INSTANTIATE_TEST_SUITE_P(Steps, PathLine,
    ::testing::Values(PathLineCase { "Placement",
                          { Technique::HiddenSingle, { rc(4, 3) }, { 7 }, { 21 },
                              solver::Placement { rc(4, 3), 7 }, {} },
                          "Hidden single: r4c3 = 7" },
        PathLineCase { "OneDigitPattern",
            { Technique::XWing, { rc(2, 3), rc(2, 8), rc(7, 3), rc(7, 8) }, { 5 }, { 1, 6, 11, 16 },
                std::nullopt, { { rc(2, 1), 5 }, { rc(2, 7), 5 } } },
            "X-wing on 5: r2c1<>5, r2c7<>5" },
        PathLineCase { "SeveralDigits",
            { Technique::NakedPair, { rc(1, 2), rc(1, 5) }, { 3, 8 }, { 0 }, std::nullopt,
                { { rc(1, 7), 3 }, { rc(1, 7), 8 }, { rc(1, 9), 8 } } },
            "Naked pair: r1c7<>3, r1c7<>8, r1c9<>8" },
        PathLineCase { "PlacementAndEliminations",
            { Technique::ForcingNet, { rc(5, 5) }, { 2, 6 }, {}, solver::Placement { rc(5, 5), 6 },
                { { rc(5, 6), 6 } } },
            "Forcing net: r5c5 = 6, r5c6<>6" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
