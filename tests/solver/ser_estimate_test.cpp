#include "ladder.h"
#include "ser_estimate.h"

#include <gtest/gtest.h>

#include <atomic>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using solver::Grid;

// A complete grid, checked by hand: every row, column and box holds 1..9.
const std::string Solution = "123456789456789123789123456214365897365897214"
                             "897214365531642978642978531978531642";

Grid withEmpty(const std::vector<int> &cells)
{
    Grid grid = solver::gridFromText(Solution);
    for (int cell : cells)
        grid[cell] = 0;
    return grid;
}

std::vector<solver::Step> ladderPath(const Grid &puzzle)
{
    Grid digits = puzzle;
    solver::Candidates marks = solver::candidatesOf(digits);
    std::vector<solver::Step> path;
    while (auto step = solver::nextStep(digits, marks, solver::Uniqueness::Known)) {
        solver::apply(*step, digits, marks);
        path.push_back(*step);
    }
    return path;
}

double estimate(const Grid &puzzle)
{
    return solver::serEstimate(puzzle, ladderPath(puzzle));
}

TEST(SerEstimate, LastCellsOfTheirGroupsAreFullHouses)
{
    // r1c1, r5c5, r9c9: each the only empty cell of its row, column and box.
    EXPECT_DOUBLE_EQ(estimate(withEmpty({ 0, 40, 80 })), 1.0);
}

TEST(SerEstimate, HiddenSingleInABoxComesBeforeTheNakedSingles)
{
    // r1c1, r1c4, r2c1, r2c4 empty: no group has one empty cell; r2c1 (4) and
    // r1c4 (4) are naked singles, 2.3, but 1 has one place in box 1 (r1c1),
    // 1.2, which SE takes first; then every cell is the last of its row.
    EXPECT_DOUBLE_EQ(estimate(withEmpty({ 0, 3, 9, 12 })), 1.2);
}

TEST(SerEstimate, SolvedGridNeedsNoStep)
{
    EXPECT_DOUBLE_EQ(estimate(solver::gridFromText(Solution)), 0.0);
}

TEST(SerEstimate, GivesUpWhenCancelled)
{
    const Grid puzzle = withEmpty({ 0, 40, 80 });
    const std::atomic<bool> cancelled { true };
    EXPECT_FALSE(solver::serEstimate(puzzle, ladderPath(puzzle), cancelled));
    const std::atomic<bool> goesOn { false };
    EXPECT_EQ(solver::serEstimate(puzzle, ladderPath(puzzle), goesOn), 1.0);
}

struct RatedPuzzle
{
    const char *puzzle;
    double ser; // as Sudoku Explainer's rater gives it, its SE 1.2.1 technique set
    const char *hardest; // the step SE names as its hardest
};

void PrintTo(const RatedPuzzle &rated, std::ostream *out)
{
    *out << rated.puzzle << " (SE " << rated.ser << ", " << rated.hardest << ")";
}

class SerEstimateMatchesExplainer : public testing::TestWithParam<RatedPuzzle>
{ };

// The highest step of SE's own path, each rated as SE rates it: a single by
// its group, SE's direct steps below the naked single, each chain by its
// length over its kind's base (forcing chains 7.0, Nishio 7.5, multiple 8.0,
// dynamic 8.5; 0.1 more past 4, 6, 8, 12, 16, 24 nodes beyond two).
TEST_P(SerEstimateMatchesExplainer, OnItsOwnRating)
{
    const Grid puzzle = solver::gridFromText(GetParam().puzzle);
    EXPECT_NEAR(estimate(puzzle), GetParam().ser, 1e-9) << GetParam().hardest;
}

// Rated by SE's command-line rater (serate, SE 1.2.1 technique set).
INSTANTIATE_TEST_SUITE_P(Explainer, SerEstimateMatchesExplainer,
    testing::Values(
        RatedPuzzle {
            ".7..48...25.7.........2.3...3...68........1.59..1..2......9......1.8..9...4..3...",
            1.5, "hidden single in a line" },
        RatedPuzzle {
            "..6..48..2..7.13....9......64395.....5.376.9...............7.6.........8.91....5.",
            1.7, "direct pointing" },
        RatedPuzzle {
            ".7.82...12..........9..5..87...8.....14....6...8.6.3.49....7..6..6.5..9..3....5..",
            2.0, "direct hidden pair" },
        RatedPuzzle {
            "..32....8...7.9.......8..6..24....1............13..84..9.82.3..........67...63524",
            2.3, "naked single" },
        RatedPuzzle {
            "4.9..2......78....87..3......2..63.....3...65.3...94...5.......9..4.85....6...1.9",
            2.5, "direct hidden triple" },
        RatedPuzzle {
            ".2.3......63.....58.......15....9.3....7........1....8.879..26......6.7...6..7..4",
            2.8, "claiming" },
        RatedPuzzle {
            "......52..8.4......3...9...5.1...6..2..7........3.....6...1..........7.4.......3.",
            3.0, "naked pair" },
        RatedPuzzle {
            ".5..1.9.......5..........1.4...9..3..82......3..2.4..5.1.7...62..9..64.787.......",
            3.2, "X-wing" },
        RatedPuzzle {
            "45.....3....8.1....9...........5..9.2..7.....8.........1..4..........7.2...6..8..",
            3.4, "hidden pair" },
        RatedPuzzle {
            "4...7.1....19.46.5.....1......7....2..2.3....847..6....14...8.6.2....3..6...9....",
            4.0, "hidden triple" },
        RatedPuzzle {
            "..9.....3.....9...7.....5.6..65..4.....3......28......3..75.6..6...........12.3.8",
            4.2, "XY-wing" },
        RatedPuzzle {
            "249.6...3.3....2..8.......5.....6......2......1..4.82..9.5..7....4.....1.7...3...",
            4.5, "unique rectangle" },
        RatedPuzzle {
            ".8...4.5....7..3............1..85...6.....2......4....3.26............417........",
            5.6, "BUG type 1" },
        RatedPuzzle {
            "....14....3....2...7..........9...3.6.1.............8.2.....1.4....5.6.....7.8...",
            6.6, "a chain of one digit (turbot fish)" },
        RatedPuzzle {
            "...52.....9...3..4......7...1.....4..8..453..6...1...87.2........8....32.4..8..1.",
            7.1, "a loop of both kinds of link, 0.1 for its length" },
        RatedPuzzle {
            ".524.........7.1..............8.2...3.....6...9.5.....1.6.3...........897........",
            7.2, "a forcing chain of both kinds of link, 0.2 for its length" },
        RatedPuzzle {
            "..247..58..............1.4.....2...9528.9.4....9...1.........3.3....75..685..2...",
            7.8, "Nishio, 0.3 for its length" },
        RatedPuzzle {
            "......41.9..3.....3...5.....48..7..........52.1.......6..2....5.7....8......3....",
            8.3, "cell forcing chains, 0.3 for their length" },
        RatedPuzzle {
            "6..1...8..53.............4....8...6..9....7....24.........7.3.9....2.5..1........",
            9.2, "a dynamic contradiction, 0.7 for its length" }));

} // namespace
