#include "ser/se_ladder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

struct LengthCase
{
    int complexity; // the marks a chain rests on, its own included
    double increase;
};

void PrintTo(const LengthCase &length, std::ostream *out)
{
    *out << length.complexity << " nodes: " << length.increase;
}

class ChainLength : public testing::TestWithParam<LengthCase>
{ };

// Worked out from SE's rule: the nodes beyond two are compared with the
// thresholds 4, 6, 8, 12, 16, 24, 32, 48 (each half and a third more in
// turn), and every threshold passed adds 0.1.
TEST_P(ChainLength, RaisesTheBaseByATenthPerThresholdPassed)
{
    EXPECT_NEAR(solver::se::lengthIncrease(GetParam().complexity), GetParam().increase, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, ChainLength,
    testing::Values(LengthCase { 3, 0.0 }, LengthCase { 6, 0.0 }, LengthCase { 7, 0.1 },
        LengthCase { 8, 0.1 }, LengthCase { 9, 0.2 }, LengthCase { 10, 0.2 },
        LengthCase { 11, 0.3 }, LengthCase { 14, 0.3 }, LengthCase { 15, 0.4 },
        LengthCase { 18, 0.4 }, LengthCase { 19, 0.5 }, LengthCase { 26, 0.5 },
        LengthCase { 27, 0.6 }, LengthCase { 34, 0.6 }, LengthCase { 35, 0.7 },
        LengthCase { 50, 0.7 }, LengthCase { 51, 0.8 }));

} // namespace
