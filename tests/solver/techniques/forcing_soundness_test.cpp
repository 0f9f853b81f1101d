#include "explanation.h"
#include "ladder.h"
#include "reference/reference_search.h"
#include "reference/written_branch.h"
#include "solution_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

// Forcing chains and nets on the published hard lists, where the ladder needs them most:
// every digit they place and strike checked against the only solution, found by the
// reference search, and every step replayed as a reader would.
namespace {

using solver::Chain;
using solver::Grid;
using solver::Step;
using solver::Technique;

// Puzzles that need forcing chains or nets, spread over each list; few under the sanitizers,
// which slow the engine tenfold.
#ifdef SUDOKU_SANITIZE
constexpr int ForcingPuzzlesTaken = 2;
#else
constexpr int ForcingPuzzlesTaken = 12;
#endif

// The list's puzzles in an order spread over it: every twelfth from the first, then every
// twelfth from the second, and so on.
std::vector<std::string> spreadPuzzlesOf(const std::string &name)
{
    std::ifstream file(std::string(SOLVER_DATA_DIR) + "/" + name);
    std::vector<std::string> all;
    for (std::string line; std::getline(file, line);) {
        if (line.size() >= std::size_t(solver::CellCount) && line[0] != '#')
            all.push_back(line.substr(0, solver::CellCount));
    }
    const std::size_t stride = std::max<std::size_t>(all.size() / 12, 1);
    std::vector<std::string> spread;
    for (std::size_t first = 0; first < stride; ++first)
        for (std::size_t i = first; i < all.size(); i += stride)
            spread.push_back(all[i]);
    return spread;
}

bool isForcing(solver::Technique technique)
{
    return technique >= solver::Technique::ContradictionChain;
}

// The forcing steps of the puzzle's ladder that were checked.
int checkForcingSteps(const std::string &text)
{
    const Grid puzzle = solver::gridFromText(text);
    Grid solution {};
    EXPECT_EQ(reference::searchSolutions(puzzle, &solution), solver::SolutionCount::One) << text;
    Grid digits = puzzle;
    solver::Candidates marks = solver::candidatesOf(digits);
    int forcing = 0;
    while (const auto step = solver::nextStep(digits, marks)) {
        const std::string said = text + ": " + solver::describe(*step);
        // Every step, so that an unsound one is told where it is and not by a later step.
        if (step->placement && step->placement->digit != solution[step->placement->cell]) {
            ADD_FAILURE() << "places a wrong digit: " << said;
            return forcing;
        }
        for (const solver::Elimination &gone : step->eliminations) {
            if (gone.digit == solution[gone.cell]) {
                ADD_FAILURE() << "strikes the solution's digit: " << said;
                return forcing;
            }
        }
        if (isForcing(step->technique)) {
            ++forcing;
            EXPECT_TRUE(written::checks(*step, { digits, marks })) << said;
        }
        solver::apply(*step, digits, marks);
    }
    EXPECT_EQ(digits, solution) << text << " left unsolved";
    return forcing;
}

class ForcingSoundness : public ::testing::TestWithParam<const char *>
{ };

TEST_P(ForcingSoundness, EveryPlacementAndEliminationFitsTheOnlySolution)
{
    const std::vector<std::string> puzzles = spreadPuzzlesOf(GetParam());
    ASSERT_FALSE(puzzles.empty());
    int checked = 0; // puzzles with a forcing step
    for (std::size_t i = 0; i < puzzles.size() && checked < ForcingPuzzlesTaken; ++i)
        checked += checkForcingSteps(puzzles[i]) > 0;
    EXPECT_EQ(checked, ForcingPuzzlesTaken) << "too few forcing steps to check";
}

INSTANTIATE_TEST_SUITE_P(Lists, ForcingSoundness,
    ::testing::Values("top95.txt", "forum_hardest_1106.txt", "magictour_top1465.txt"),
    [](const auto &info) {
        std::string name = info.param;
        return name.substr(0, name.find('.'));
    });

// AI Escargot after its first few steps needs a forcing chain or net: each branch replays
// on the position as singles and the step agrees with the only solution.
TEST(ForcingChain, AiEscargotsFirstHardStepReplaysAndIsTrue)
{
    const solver::Grid escargot = solver::gridFromText(
        "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..");
    solver::Grid solution {};
    ASSERT_EQ(solver::countSolutions(escargot, &solution), solver::SolutionCount::One);
    solver::Grid digits = escargot;
    solver::Candidates marks = solver::candidatesOf(digits);
    std::optional<Step> step;
    while ((step = solver::nextStep(digits, marks)) && step->branches.empty())
        solver::apply(*step, digits, marks);
    ASSERT_TRUE(step.has_value());
    EXPECT_GE(step->technique, Technique::ContradictionChain);
    EXPECT_TRUE(written::checks(*step, { digits, marks })) << solver::describe(*step);
    EXPECT_EQ(step->chains.size(), step->branches.size());
    for (const Chain &chain : step->chains)
        EXPECT_EQ(chain.links.size() + 1, chain.nodes.size());
    for (const solver::Elimination &gone : step->eliminations)
        EXPECT_NE(solution[gone.cell], gone.digit) << solver::describe(*step);
    EXPECT_NE(solver::notation(*step, digits, marks).find(" => "), std::string::npos);
}

} // namespace
