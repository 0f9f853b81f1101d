#include "practise.h"

#include "ladder.h"
#include "reference/reference_search.h"

#include <gtest/gtest.h>

#include <cctype>

// A position to practise a technique on: its puzzle has one solution, its
// digits are the puzzle's and its path's, each right, every mark of the
// solution still on, and its next step is the technique's.
namespace {

using solver::Technique;

constexpr std::chrono::milliseconds Wait { 60000 }; // far above what these need

struct PractiseCase
{
    Technique technique;
    std::uint64_t seed;
};

std::string practiseCaseName(const ::testing::TestParamInfo<PractiseCase> &info)
{
    std::string name;
    for (char c : solver::techniqueName(info.param.technique)) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    }
    return name;
}

class PractiseTable : public ::testing::TestWithParam<PractiseCase>
{ };

void expectSoundAgainst(const solver::PractisePosition &position, const solver::Grid &solution)
{
    for (int cell = 0; cell < solver::CellCount; ++cell) {
        if (position.puzzle[cell] != 0) {
            EXPECT_EQ(position.digits[cell], position.puzzle[cell]) << cell;
        }
        if (position.digits[cell] != 0) {
            EXPECT_EQ(position.digits[cell], solution[cell]) << cell;
            EXPECT_EQ(position.marks[cell], 0) << cell;
        } else {
            EXPECT_TRUE(position.marks[cell] & solver::digitBit(solution[cell])) << cell;
        }
    }
}

TEST_P(PractiseTable, NextStepThereIsTheTechniques)
{
    const std::atomic<bool> never = false;
    const auto [technique, seed] = GetParam();
    const auto position = solver::practisePosition(technique, seed, never, Wait);
    ASSERT_TRUE(position.has_value());
    solver::Grid solution {};
    ASSERT_EQ(reference::searchSolutions(position->puzzle, &solution), solver::SolutionCount::One);
    expectSoundAgainst(*position, solution);
    const auto next
        = solver::nextStep(position->digits, position->marks, solver::Uniqueness::Known);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->technique, technique);
    EXPECT_EQ(*next, position->step);
}

// Every technique but the forcing nets, each with a seed whose position comes among the
// first puzzles tried, so that the table stays quick under the sanitizers too; any seed
// gives a position, at most more slowly.
INSTANTIATE_TEST_SUITE_P(Practise, PractiseTable,
    ::testing::Values(PractiseCase { Technique::FullHouse, 1 },
        PractiseCase { Technique::HiddenSingle, 1 }, PractiseCase { Technique::NakedSingle, 1 },
        PractiseCase { Technique::Pointing, 1 }, PractiseCase { Technique::Claiming, 1 },
        PractiseCase { Technique::NakedPair, 1 }, PractiseCase { Technique::HiddenPair, 1 },
        PractiseCase { Technique::NakedTriple, 1 }, PractiseCase { Technique::HiddenTriple, 1 },
        PractiseCase { Technique::NakedQuad, 1 }, PractiseCase { Technique::HiddenQuad, 1 },
        PractiseCase { Technique::XWing, 1 }, PractiseCase { Technique::Swordfish, 1 },
        PractiseCase { Technique::XyWing, 1 }, PractiseCase { Technique::XyzWing, 1 },
        PractiseCase { Technique::Jellyfish, 1 }, PractiseCase { Technique::RemotePairs, 1 },
        PractiseCase { Technique::Skyscraper, 1 }, PractiseCase { Technique::TwoStringKite, 1 },
        PractiseCase { Technique::TurbotFish, 1 }, PractiseCase { Technique::EmptyRectangle, 1 },
        PractiseCase { Technique::FinnedXWing, 1 }, PractiseCase { Technique::SashimiXWing, 1 },
        PractiseCase { Technique::FinnedSwordfish, 1 },
        PractiseCase { Technique::SashimiSwordfish, 1 },
        PractiseCase { Technique::FinnedJellyfish, 1 },
        PractiseCase { Technique::SashimiJellyfish, 1 }, PractiseCase { Technique::WWing, 1 },
        PractiseCase { Technique::WxyzWing, 1 }, PractiseCase { Technique::UniqueRectangle, 1 },
        PractiseCase { Technique::UniqueRectangleType2, 1 },
        PractiseCase { Technique::UniqueRectangleType4, 1 },
        PractiseCase { Technique::HiddenUniqueRectangle, 1 },
        PractiseCase { Technique::BugPlusOne, 1 }, PractiseCase { Technique::XChain, 1 },
        PractiseCase { Technique::XyChain, 1 }, PractiseCase { Technique::Aic, 1 },
        PractiseCase { Technique::ContinuousNiceLoop, 1 },
        PractiseCase { Technique::GroupedAic, 1 }, PractiseCase { Technique::GroupedNiceLoop, 1 },
        PractiseCase { Technique::SueDeCoq, 1 }, PractiseCase { Technique::AlsXz, 1 },
        PractiseCase { Technique::AlsXyWing, 1 }, PractiseCase { Technique::ContradictionChain, 1 },
        PractiseCase { Technique::CellForcingChain, 1 },
        PractiseCase { Technique::UnitForcingChain, 1 }),
    practiseCaseName);

TEST(Practise, GivesUpWhenCancelledOrPastTheWait)
{
    const std::atomic<bool> cancelled = true, never = false;
    EXPECT_FALSE(solver::practisePosition(Technique::FullHouse, 1, cancelled, Wait));
    EXPECT_FALSE(
        solver::practisePosition(Technique::FullHouse, 1, never, std::chrono::milliseconds(0)));
}

} // namespace
