#include "practise.h"

#include "ladder.h"
#include "solution_count.h"

#include <gtest/gtest.h>

// A position to practise a technique on: its puzzle has one solution, its
// digits are the puzzle's and its path's, and its next step is the technique's.
namespace {

using solver::Technique;

constexpr std::chrono::milliseconds Wait { 60000 }; // far above what these need

class PractiseTable : public ::testing::TestWithParam<Technique>
{ };

TEST_P(PractiseTable, NextStepThereIsTheTechniques)
{
    const std::atomic<bool> never = false;
    for (std::uint64_t seed : { 1u, 2u }) {
        const auto position = solver::practisePosition(GetParam(), seed, never, Wait);
        ASSERT_TRUE(position.has_value());
        EXPECT_EQ(solver::countSolutions(position->puzzle), solver::SolutionCount::One);
        for (int cell = 0; cell < solver::CellCount; ++cell) {
            if (position->puzzle[cell] != 0) {
                EXPECT_EQ(position->digits[cell], position->puzzle[cell]) << cell;
            }
            if (position->digits[cell] != 0) {
                EXPECT_EQ(position->marks[cell], 0) << cell;
            }
        }
        const auto next
            = solver::nextStep(position->digits, position->marks, solver::Uniqueness::Known);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->technique, GetParam());
        EXPECT_EQ(*next, position->step);
    }
}

INSTANTIATE_TEST_SUITE_P(Practise, PractiseTable,
    ::testing::Values(Technique::FullHouse, Technique::NakedSingle, Technique::Pointing,
        Technique::Claiming, Technique::NakedPair, Technique::HiddenPair, Technique::XWing,
        Technique::XyWing, Technique::FinnedXWing, Technique::WWing,
        Technique::HiddenUniqueRectangle, Technique::Aic));

TEST(Practise, GivesUpWhenCancelledOrPastTheWait)
{
    const std::atomic<bool> cancelled = true, never = false;
    EXPECT_FALSE(solver::practisePosition(Technique::FullHouse, 1, cancelled, Wait));
    EXPECT_FALSE(
        solver::practisePosition(Technique::FullHouse, 1, never, std::chrono::milliseconds(0)));
}

} // namespace
