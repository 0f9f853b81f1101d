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
    bool slow = false; // among the slowest under the sanitizers, which leave it out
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
#ifdef SUDOKU_SANITIZE
    if (GetParam().slow)
        GTEST_SKIP() << "slow under the sanitizers: the optimised build runs it";
#endif
    const std::atomic<bool> never = false;
    const Technique technique = GetParam().technique;
    const std::uint64_t seed = GetParam().seed;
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

// Every technique but the forcing nets, each with the seed of 1 to 40 whose position came
// soonest (of 1 to 6 for the colouring wrap and the multi-colouring of type 2, rarely the next
// step), so that the table stays quick under the sanitizers too; any other seed gives a
// position as well, only more slowly. Not yet here, as bench/practise_bench reports: Franken
// and mutant fish without fins, and the doubly linked ALS-XZ and the death blossom, which the
// simpler sets come before on almost every puzzle dealt.
INSTANTIATE_TEST_SUITE_P(Practise, PractiseTable,
    ::testing::Values(PractiseCase { Technique::FullHouse, 5 },
        PractiseCase { Technique::HiddenSingle, 8 }, PractiseCase { Technique::NakedSingle, 2 },
        PractiseCase { Technique::Pointing, 3 }, PractiseCase { Technique::Claiming, 2 },
        PractiseCase { Technique::NakedPair, 25 }, PractiseCase { Technique::HiddenPair, 19 },
        PractiseCase { Technique::NakedTriple, 8 }, PractiseCase { Technique::HiddenTriple, 27 },
        PractiseCase { Technique::NakedQuad, 14 }, PractiseCase { Technique::HiddenQuad, 28 },
        PractiseCase { Technique::XWing, 17 }, PractiseCase { Technique::Swordfish, 8 },
        PractiseCase { Technique::XyWing, 5 }, PractiseCase { Technique::XyzWing, 16 },
        PractiseCase { Technique::Jellyfish, 40 }, PractiseCase { Technique::RemotePairs, 11 },
        PractiseCase { Technique::Skyscraper, 36 }, PractiseCase { Technique::TwoStringKite, 2 },
        PractiseCase { Technique::TurbotFish, 14 }, PractiseCase { Technique::EmptyRectangle, 17 },
        PractiseCase { Technique::FinnedXWing, 16 }, PractiseCase { Technique::SashimiXWing, 4 },
        PractiseCase { Technique::FinnedSwordfish, 34 },
        PractiseCase { Technique::SashimiSwordfish, 20 },
        PractiseCase { Technique::FinnedJellyfish, 15 },
        PractiseCase { Technique::SashimiJellyfish, 19 }, PractiseCase { Technique::WWing, 19 },
        PractiseCase { Technique::WxyzWing, 25 }, PractiseCase { Technique::UniqueRectangle, 38 },
        PractiseCase { Technique::UniqueRectangleType2, 30 },
        PractiseCase { Technique::UniqueRectangleType3, 1 },
        PractiseCase { Technique::UniqueRectangleType4, 13 },
        PractiseCase { Technique::UniqueRectangleType5, 4, true },
        PractiseCase { Technique::UniqueRectangleType6, 5 },
        PractiseCase { Technique::HiddenUniqueRectangle, 37 },
        PractiseCase { Technique::BugPlusOne, 13 },
        PractiseCase { Technique::SimpleColouringWrap, 3, true },
        PractiseCase { Technique::SimpleColouringTrap, 3 },
        PractiseCase { Technique::MultiColouringType2, 3, true },
        PractiseCase { Technique::MultiColouringType1, 6 }, PractiseCase { Technique::XChain, 3 },
        PractiseCase { Technique::XyChain, 19 },
        PractiseCase { Technique::UniqueRectangleMissingMark, 5, true },
        PractiseCase { Technique::Aic, 15 }, PractiseCase { Technique::ContinuousNiceLoop, 15 },
        PractiseCase { Technique::GroupedAic, 14 },
        PractiseCase { Technique::GroupedNiceLoop, 24, true },
        PractiseCase { Technique::SueDeCoq, 38, true }, PractiseCase { Technique::AlsXz, 22, true },
        PractiseCase { Technique::AlsXyWing, 21 }, PractiseCase { Technique::AlsChain, 14 },
        PractiseCase { Technique::FinnedFrankenFish, 8 },
        PractiseCase { Technique::FinnedMutantFish, 39 },
        PractiseCase { Technique::ContradictionChain, 21, true },
        PractiseCase { Technique::CellForcingChain, 21 },
        PractiseCase { Technique::UnitForcingChain, 16, true }),
    practiseCaseName);

TEST(Practise, GivesUpWhenCancelledOrPastTheWait)
{
    const std::atomic<bool> cancelled = true, never = false;
    EXPECT_FALSE(solver::practisePosition(Technique::FullHouse, 1, cancelled, Wait));
    EXPECT_FALSE(
        solver::practisePosition(Technique::FullHouse, 1, never, std::chrono::milliseconds(0)));
}

} // namespace
