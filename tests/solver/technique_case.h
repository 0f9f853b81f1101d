#pragma once

#include "explanation.h"
#include "ladder.h"
#include "position.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A table of techniques, each on a position where it, and nothing simpler,
// applies. All cells are empty with every mark on unless the case says otherwise.
namespace techniques {

using solver::Elimination;
using solver::Placement;
using solver::Step;
using solver::Technique;

// Group numbers as the engine counts them: rows, then columns, then boxes.
constexpr int rowUnit(int row)
{
    return row - 1;
}

constexpr int columnUnit(int col)
{
    return 8 + col;
}

constexpr int boxUnit(int box)
{
    return 17 + box;
}

inline std::vector<Elimination> each(
    std::initializer_list<int> cells, std::initializer_list<int> digits)
{
    std::vector<Elimination> gone;
    for (int cell : cells) {
        for (int digit : digits)
            gone.push_back({ cell, digit });
    }
    return gone;
}

struct TechniqueCase
{
    std::string name;
    std::function<Position()> position;
    Step expected;
    std::string description;
    // Known for the techniques that rest on the puzzle having one solution.
    solver::Uniqueness uniqueness = solver::Uniqueness::Unknown;
};

inline std::string caseName(const ::testing::TestParamInfo<TechniqueCase> &info)
{
    return info.param.name;
}

class TechniqueTable : public ::testing::TestWithParam<TechniqueCase>
{ };

// The step found is the case's, and says what the case says.
inline void expectStepOfCase(const Step &step, const TechniqueCase &c)
{
    EXPECT_EQ(step.technique, c.expected.technique);
    EXPECT_EQ(step.cells, c.expected.cells);
    EXPECT_EQ(step.digits, c.expected.digits);
    EXPECT_EQ(step.units, c.expected.units);
    EXPECT_EQ(step.placement, c.expected.placement);
    EXPECT_EQ(step.eliminations, c.expected.eliminations);
    EXPECT_EQ(step.chains, c.expected.chains);
    EXPECT_EQ(step.sets, c.expected.sets);
    EXPECT_EQ(solver::describe(step), c.description);
}

} // namespace techniques
