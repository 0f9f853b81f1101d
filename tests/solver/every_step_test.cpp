#include "every_step.h"

#include "ladder.h"
#include "position.h"
#include "puzzles.h"
#include "solution_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

// Every step available in a position: each technique's steps, simplest first,
// none twice. The hand-worked positions name each step they hold.
namespace {

using solver::Elimination;
using solver::Placement;
using solver::Step;
using solver::Technique;

// The solved board less a few cells, each marked with its own digit alone.
Position solvedLess(std::initializer_list<int> emptied)
{
    Position position;
    for (int row = 1; row <= 9; ++row)
        position.row(row, std::string(puzzles::Solved).substr(std::size_t(row - 1) * 9, 9).c_str());
    position.marks.fill(0);
    for (int cell : emptied) {
        position.marks[cell] = solver::digitBit(position.digits[cell]);
        position.digits[cell] = 0;
    }
    return position;
}

std::vector<std::pair<Technique, int>> placements(const solver::EveryStep &list)
{
    std::vector<std::pair<Technique, int>> made;
    for (const Step &step : list.steps)
        made.emplace_back(step.technique, step.placement ? step.placement->cell : -1);
    return made;
}

// r1c1, r5c5 and r9c9 are each the last cell of their box, row and column, and
// hold one mark: each is a full house three times over (once kept), a hidden
// single and a naked single; nothing else is left to find.
TEST(EveryStep, ListsEachTechniquesStepsOnceSimplestFirst)
{
    const Position position = solvedLess({ rc(1, 1), rc(5, 5), rc(9, 9) });
    const solver::EveryStep list = solver::everyStep(position.digits, position.marks);
    const std::vector<std::pair<Technique, int>> expected { { Technique::FullHouse, rc(1, 1) },
        { Technique::FullHouse, rc(5, 5) }, { Technique::FullHouse, rc(9, 9) },
        { Technique::HiddenSingle, rc(1, 1) }, { Technique::HiddenSingle, rc(5, 5) },
        { Technique::HiddenSingle, rc(9, 9) }, { Technique::NakedSingle, rc(1, 1) },
        { Technique::NakedSingle, rc(5, 5) }, { Technique::NakedSingle, rc(9, 9) } };
    EXPECT_EQ(placements(list), expected);
    EXPECT_EQ(list.steps[2].placement, (Placement { rc(9, 9), 9 }));
    EXPECT_FALSE(list.forcingCut);
}

// The 4 only in c3 and c7 of rows 6 and 8: one X-wing, striking the 4 from the
// other 14 cells of the two columns. The same two strong links make a
// skyscraper, which strikes only what sees both ends in column 3.
TEST(EveryStep, ListsTheOneXWingWithAllItStrikes)
{
    Position position;
    position.strikeInRow(6, { 4 }, { rc(6, 3), rc(6, 7) })
        .strikeInRow(8, { 4 }, { rc(8, 3), rc(8, 7) });
    const solver::EveryStep list = solver::everyStep(position.digits, position.marks);
    std::vector<Step> wings;
    std::copy_if(list.steps.begin(), list.steps.end(), std::back_inserter(wings),
        [](const Step &step) { return step.technique == Technique::XWing; });
    ASSERT_EQ(wings.size(), 1u);
    std::vector<Elimination> expected;
    for (int row = 1; row <= 9; ++row)
        for (int col : { 3, 7 })
            if (row != 6 && row != 8)
                expected.push_back({ rc(row, col), 4 });
    std::sort(expected.begin(), expected.end(),
        [](Elimination a, Elimination b) { return a.cell < b.cell; });
    EXPECT_EQ(wings.front().eliminations, expected);
    EXPECT_EQ(list.steps.front().technique, Technique::XWing) << "nothing simpler";
}

std::vector<solver::Grid> hardPuzzles()
{
    return { solver::gridFromText(
                 "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4"
                 "......7..7...3.."),
        solver::gridFromText(puzzles::Easy) };
}

bool holds(const Step &step, const solver::Grid &solution)
{
    if (step.placement && solution[step.placement->cell] != step.placement->digit)
        return false;
    return std::none_of(step.eliminations.begin(), step.eliminations.end(),
        [&](const Elimination &gone) { return solution[gone.cell] == gone.digit; });
}

// On positions met solving a hard puzzle and an easy one: each step holds in
// the solution, none yields what another of its technique yields, the
// techniques come in the ladder's order, and the hint's step is among them.
TEST(EveryStep, EveryStepListedHoldsAndTheHintIsAmongThem)
{
    for (const solver::Grid &puzzle : hardPuzzles()) {
        solver::Grid solution {};
        ASSERT_EQ(solver::countSolutions(puzzle, &solution), solver::SolutionCount::One);
        solver::Grid digits = puzzle;
        solver::Candidates marks = solver::candidatesOf(digits);
        for (int taken = 0; taken < 40; ++taken) {
            const auto hint = solver::nextStep(digits, marks, solver::Uniqueness::Known);
            if (!hint)
                break;
            if (taken % 8 == 0) {
                const solver::EveryStep list
                    = solver::everyStep(digits, marks, solver::Uniqueness::Known);
                for (std::size_t i = 0; i < list.steps.size(); ++i) {
                    EXPECT_TRUE(holds(list.steps[i], solution)) << i;
                    if (i > 0) {
                        EXPECT_LE(list.steps[i - 1].technique, list.steps[i].technique);
                    }
                    for (std::size_t j = 0; j < i; ++j)
                        EXPECT_FALSE(list.steps[j].technique == list.steps[i].technique
                            && list.steps[j].placement == list.steps[i].placement
                            && list.steps[j].eliminations == list.steps[i].eliminations)
                            << i << " repeats " << j;
                }
                EXPECT_NE(std::find(list.steps.begin(), list.steps.end(), *hint), list.steps.end());
            }
            solver::apply(*hint, digits, marks);
        }
    }
}

} // namespace
