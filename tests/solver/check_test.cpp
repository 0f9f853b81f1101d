/*
 * Tests check(), which looks at a board's givens, its digits and its pencil marks and reports a
 * kind, a message and the cells at fault. The cases fix an order of problems. A repeated digit
 * wins over a wrong mark, and wrong digits are reported before wrong marks. A board with no
 * solution or several solutions is reported as such. A board with no mistakes is either "no
 * mistakes" or "solved". The two-argument check() takes no givens and is tested on its own at the
 * end.
 */
#include "check.h"
#include "position.h"
#include "puzzles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using solver::Candidates;
using solver::CheckKind;
using solver::digitBit;
using solver::Grid;

// A board as the window hands it over: the puzzle's givens, every digit on
// the board, and the marks that are on.
struct Board
{
    // Board::of puts the same grid here and in digits. Any digit added later by place() is
    // therefore the user's own.
    Grid givens {};
    Grid digits {};
    // One bitmask per cell; a cell is marked only where mark() set bits.
    Candidates marks {};

    static Board of(const char *text)
    {
        const Grid grid = solver::gridFromText(text);
        return { grid, grid, {} };
    }
    Board &place(int row, int col, int digit)
    {
        // Changes digits only, so the placed digit counts as the user's even where the grid
        // already had one.
        digits[rc(row, col)] = std::uint8_t(digit);
        return *this;
    }
    Board &mark(int row, int col, std::initializer_list<int> on)
    {
        // ORs bits in, so repeated calls add marks and never remove one.
        for (int digit : on)
            marks[rc(row, col)] |= digitBit(digit);
        return *this;
    }
};

struct CheckCase
{
    std::string name;
    std::function<Board()> board;
    CheckKind kind;
    std::string message;
    // The cells check() should report, compared in order.
    std::vector<int> cells;
};

std::string checkCaseName(const ::testing::TestParamInfo<CheckCase> &info)
{
    return info.param.name;
}

class CheckTable : public ::testing::TestWithParam<CheckCase>
{ };

TEST_P(CheckTable, GivesTheFirstProblemAndItsCells)
{
    const CheckCase &c = GetParam();
    const Board board = c.board();
    // Passes the givens apart from the digits, so check() can tell the user's digits from the
    // puzzle's.
    const solver::CheckResult result = solver::check(board.givens, board.digits, board.marks);
    EXPECT_EQ(result.kind, c.kind);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(result.cells, c.cells);
}

// The easy puzzle's solution: r1c1 = 4, r1c2 = 1, r1c3 = 6, r2c1 = 9, r9c9 = 8.
Board easy()
{
    return Board::of(puzzles::Easy);
}

// The expected cells list the user's digits first and then the givens, each in cell order. In row
// 1, for example, the user's r1c1 and r1c7 come before the given r1c8. Counts above three are
// written as digits, as in "4 times". Wrong digits and wrong marks give a count and their cells in
// cell order. One cell takes the singular form, as in "1 placed digit is wrong.".
INSTANTIATE_TEST_SUITE_P(Boards, CheckTable,
    ::testing::Values(
        CheckCase { "TwiceInARow", [] { return Board {}.place(4, 2, 5).place(4, 8, 5); },
            CheckKind::RepeatedDigit, "5 appears twice in row 4.", { rc(4, 2), rc(4, 8) } },
        CheckCase { "ThreeTimesInAColumn",
            [] { return Board {}.place(7, 3, 8).place(1, 3, 8).place(4, 3, 8); },
            CheckKind::RepeatedDigit, "8 appears three times in column 3.",
            { rc(1, 3), rc(4, 3), rc(7, 3) } },
        CheckCase { "FourTimesInARow",
            [] { return Board {}.place(4, 1, 5).place(4, 4, 5).place(4, 7, 5).place(4, 9, 5); },
            CheckKind::RepeatedDigit, "5 appears 4 times in row 4.",
            { rc(4, 1), rc(4, 4), rc(4, 7), rc(4, 9) } },
        CheckCase { "TwiceInABox", [] { return Board {}.place(2, 2, 2).place(1, 1, 2); },
            CheckKind::RepeatedDigit, "2 appears twice in box 1.", { rc(1, 1), rc(2, 2) } },
        CheckCase { "RepeatBeforeWrongMarks",
            [] { return easy().place(1, 1, 9).mark(1, 2, { 2 }); }, CheckKind::RepeatedDigit,
            "9 appears twice in row 1.", { rc(1, 1), rc(1, 8) } },
        // Easy's givens: 3 in r1c6, 9 in r1c8, 2 in r4c1; the user's digits come first.
        CheckCase { "UsersDigitAfterAGivenInARow", [] { return easy().place(1, 7, 3); },
            CheckKind::RepeatedDigit, "3 appears twice in row 1.", { rc(1, 7), rc(1, 6) } },
        CheckCase { "UsersDigitsAroundAGivenInARow",
            [] { return easy().place(1, 7, 9).place(1, 1, 9); }, CheckKind::RepeatedDigit,
            "9 appears three times in row 1.", { rc(1, 1), rc(1, 7), rc(1, 8) } },
        CheckCase { "UsersDigitBelowAGivenInAColumn", [] { return easy().place(7, 1, 2); },
            CheckKind::RepeatedDigit, "2 appears twice in column 1.", { rc(7, 1), rc(4, 1) } },
        CheckCase { "NoSolution", [] { return Board::of(puzzles::DeepContradiction); },
            CheckKind::NoSolution, "This board has no solution.", {} },
        CheckCase { "MoreThanOneSolution", [] { return Board {}; }, CheckKind::ManySolutions,
            "This board has more than one solution.", {} },
        CheckCase { "TwoWrongDigits", [] { return easy().place(9, 9, 3).place(1, 3, 8); },
            CheckKind::WrongDigits, "2 placed digits are wrong.", { rc(1, 3), rc(9, 9) } },
        CheckCase { "OneWrongDigit", [] { return easy().place(2, 1, 8).place(1, 1, 4); },
            CheckKind::WrongDigits, "1 placed digit is wrong.", { rc(2, 1) } },
        CheckCase { "MarksWithoutTheRightDigit",
            [] {
                // r9c9 lacks 8, r2c1 lacks 9 and r1c3 lacks 6. Only cells whose marks leave out
                // the solution's digit are reported.
                return easy()
                    .mark(9, 9, { 1, 2 })
                    .mark(1, 1, { 4, 7 }) // holds the right digit
                    .mark(2, 1, { 3 })
                    .mark(1, 3, { 1, 9 });
            },
            CheckKind::WrongMarks, "3 cells have pencil marks that rule out the right digit.",
            { rc(1, 3), rc(2, 1), rc(9, 9) } },
        CheckCase { "OneCellsMarks", [] { return easy().mark(1, 2, { 4 }); }, CheckKind::WrongMarks,
            "1 cell has pencil marks that rule out the right digit.", { rc(1, 2) } },
        CheckCase { "NoMistakes",
            [] {
                // r1c1 holds its right digit 4, and r1c2's marks include its 1 alongside a wrong
                // 7. A cell passes as long as its marks include the right digit.
                return easy().place(1, 1, 4).mark(1, 2, { 1, 7 }).mark(9, 9, { 8 });
            },
            CheckKind::NoMistakes, "No mistakes so far.", {} },
        CheckCase { "Solved", [] { return Board::of(puzzles::Solved); }, CheckKind::Solved,
            "Solved! Every digit is right.", {} },
        CheckCase { "SolvedFromTheGivens",
            [] {
                // Only the givens stay partial here. A full and correct set of digits counts as
                // solved, however the givens compare.
                Board board = easy();
                board.digits = solver::gridFromText(puzzles::EasySolution);
                return board;
            },
            CheckKind::Solved, "Solved! Every digit is right.", {} }),
    checkCaseName);

// Without givens, every digit is taken as part of the puzzle. A wrong digit that repeats nothing
// therefore shows up as a board with no solution, not as a wrong digit.
TEST(Check, WithoutGivensAWrongDigitLeavesNoSolution)
{
    Grid digits = solver::gridFromText(puzzles::Easy);
    digits[rc(1, 1)] = 6; // no repeat, but the solution has 4 there
    const solver::CheckResult result = solver::check(digits, Candidates {});
    EXPECT_EQ(result.kind, CheckKind::NoSolution);
    EXPECT_EQ(result.message, "This board has no solution.");
}

TEST(Check, WithoutGivensTheMarksAreCheckedAgainstTheOnlySolution)
{
    Candidates marks {};
    marks[rc(7, 2)] = digitBit(4) | digitBit(9); // the solution has 8 in r7c2
    const solver::CheckResult result = solver::check(solver::gridFromText(puzzles::Easy), marks);
    EXPECT_EQ(result.kind, CheckKind::WrongMarks);
    EXPECT_EQ(result.cells, std::vector<int> { rc(7, 2) });
}

} // namespace
