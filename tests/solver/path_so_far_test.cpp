#include "hand_worked_paths.h"
#include "ladder.h"
#include "path_so_far.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using solver::Candidates;
using solver::Grid;
using solver::Step;

struct Walked
{
    std::vector<Step> steps;
    std::vector<solver::PathPosition> before;
};

// The ladder's path from the puzzle, each step with the position it is taken from.
Walked walked(const char *puzzle)
{
    Grid digits = solver::gridFromText(puzzle);
    Candidates marks = solver::candidatesOf(digits);
    Walked path;
    while (auto step = solver::nextStep(digits, marks, solver::Uniqueness::Known)) {
        path.before.push_back({ digits, marks });
        solver::apply(*step, digits, marks);
        path.steps.push_back(*step);
    }
    return path;
}

class PathSoFarTest : public ::testing::Test
{
protected:
    const Walked path_ = walked(hand_worked::XWingPuzzle);
    solver::PathSoFar soFar_ { solver::gridFromText(hand_worked::XWingPuzzle) };

    void addAll()
    {
        for (const Step &step : path_.steps)
            soFar_.add(step);
        soFar_.end(true);
    }
    std::optional<Step> stepFrom(const solver::PathPosition &position) const
    {
        return soFar_.stepFrom(position.digits, position.marks);
    }
};

TEST_F(PathSoFarTest, GivesTheStepThePathTookFromAPosition)
{
    addAll();
    EXPECT_EQ(stepFrom(path_.before[0]), path_.steps[0]); // the X-wing
    EXPECT_EQ(stepFrom(path_.before[2]), path_.steps[2]);
    EXPECT_EQ(stepFrom(path_.before.back()), path_.steps.back());
}

// The position after the X-wing, less one more mark: the path never stands there.
TEST_F(PathSoFarTest, GivesNothingWhereThePathNeverStands)
{
    addAll();
    solver::PathPosition off = path_.before[1];
    const int cell = 1; // r1c2, empty
    ASSERT_NE(off.marks[cell], 0);
    off.marks[cell] &= solver::DigitSet(off.marks[cell] - 1); // its lowest digit struck
    EXPECT_FALSE(stepFrom(off).has_value());
    EXPECT_FALSE(soFar_.abandoned());
}

// Asked before the walk gets there, it waits for the walk rather than answering nothing.
TEST_F(PathSoFarTest, WaitsForTheWalkToGetThere)
{
    std::future<std::optional<Step>> asked
        = std::async(std::launch::async, [&] { return stepFrom(path_.before[3]); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // it asks first
    addAll();
    EXPECT_EQ(asked.get(), path_.steps[3]);
}

TEST_F(PathSoFarTest, APathThatDoesNotEndHasNoRating)
{
    for (std::size_t i = 0; i < 3; ++i)
        soFar_.add(path_.steps[i]);
    soFar_.end(false);
    EXPECT_TRUE(soFar_.abandoned());
    EXPECT_FALSE(stepFrom(path_.before[3]).has_value()); // where it ended: no step from there
    const std::atomic<bool> never = false;
    EXPECT_FALSE(solver::serEstimate(solver::gridFromText(hand_worked::XWingPuzzle), soFar_, never)
                     .has_value());
}

} // namespace
