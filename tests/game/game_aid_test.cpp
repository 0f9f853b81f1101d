// The game's aid: Check against the puzzle's givens, Hint and applying its
// step, dealing a puzzle, and LOAD's reading of a puzzle as text.
#include "board_grid.h"
#include "game_fixture.h"

#include "temp_dir.h"

#include <stdexcept>

namespace {

using solver::CheckKind;

// Cell r1c3 (column 2, row 0) is empty in the puzzle; its solution is 4,
// and a 2 there repeats nothing.
constexpr int R1C3 = 2;

TEST_F(GameTest, CheckFindsAWrongDigitAgainstTheGivensWhileTheyStand)
{
    game.paste(Puzzle);
    game.press(Press::Right, 2, 0, 2);
    const solver::CheckResult result = game.check();
    EXPECT_EQ(result.kind, CheckKind::WrongDigits);
    EXPECT_EQ(result.cells, std::vector<int> { R1C3 });
}

TEST_F(GameTest, CheckGoesByThePuzzleThatUndoBringsBack)
{
    // Undo past a paste brings back the puzzle without r1c1's 5, and its givens.
    std::string withoutR1C1 = Puzzle;
    withoutR1C1[0] = '.';
    game.paste(withoutR1C1);
    game.paste(Puzzle);
    game.run(Command::Undo);
    ASSERT_EQ(Board[0][0].Value, 0);
    game.press(Press::Right, 2, 0, 2);
    // Against the givens, the 2 is wrong; the board's own digits, the wrong 2
    // among them, would have had no solution.
    const solver::CheckResult result = game.check();
    EXPECT_EQ(result.kind, CheckKind::WrongDigits);
    EXPECT_EQ(result.cells, std::vector<int> { R1C3 });
}

TEST_F(GameTest, ADealtPuzzleHasItsGivensAndNoMarks)
{
    const solver::Grid puzzle = solver::gridFromText(Puzzle);
    const Outcome outcome = game.deal(puzzle);
    EXPECT_TRUE(outcome.wholeBoard);
    EXPECT_EQ(gridOf(Board), puzzle);
    EXPECT_EQ(flagsOf(Board), solver::Candidates {});
    EXPECT_EQ(game.check().kind, CheckKind::NoMistakes);
    game.press(Press::Right, 2, 0, 2);
    EXPECT_EQ(game.check().kind, CheckKind::WrongDigits);
}

TEST_F(GameTest, HintTellsAMistakeBeforeAnyStep)
{
    game.paste(Puzzle);
    game.press(Press::Right, 2, 0, 5); // a second 5 in row 1
    const Hint hint = game.hint();
    EXPECT_EQ(hint.check.kind, CheckKind::RepeatedDigit);
    EXPECT_FALSE(hint.step);
}

// The digit the puzzle's solution has in a cell.
int solutionAt(int cell)
{
    return Solution[cell] - '0';
}

TEST_F(GameTest, AnAppliedHintPlacesTheRightDigitAsOneUndoStep)
{
    game.paste(Puzzle);
    game.computeCandidates();
    const TBoard before = Board;
    const std::optional<solver::Step> step = game.hint().step;
    ASSERT_TRUE(step && step->placement);
    const int cell = step->placement->cell;
    const int digit = step->placement->digit;
    ASSERT_EQ(digit, solutionAt(cell));

    game.apply(*step);
    const auto [col, row] = CellPosition { solver::colOf(cell), solver::rowOf(cell) };
    EXPECT_EQ(Board[col][row].Value, digit);
    EXPECT_EQ(game.cursor(), (CellPosition { col, row }));
    // Struck from the marks of the empty cells it sees, and from no other.
    for (int other = 0; other < solver::CellCount; ++other) {
        const auto [c, r] = CellPosition { solver::colOf(other), solver::rowOf(other) };
        if (other == cell || before[c][r].Value != 0)
            continue;
        const bool sees = solver::rowOf(other) == row || solver::colOf(other) == col
            || solver::boxOf(other) == solver::boxOf(cell);
        EXPECT_EQ(Board[c][r].Candidates[digit], sees ? 0 : before[c][r].Candidates[digit])
            << solver::cellName(other);
    }
    game.run(Command::Undo);
    EXPECT_TRUE(boardIs(before));
}

// Without marks on the board the hint reasons from the digits alone, and the
// placed digit is all the undo step holds.
TEST_F(GameTest, AnAppliedHintOnABoardWithoutMarksIsOneUndoStepWithItsDigit)
{
    game.paste(Puzzle);
    const TBoard before = Board;
    const std::optional<solver::Step> step = game.hint().step;
    ASSERT_TRUE(step && step->placement);
    const int cell = step->placement->cell;
    ASSERT_EQ(step->placement->digit, solutionAt(cell));
    TBoard expected = before;
    cellOf(expected, cell).Value = std::uint16_t(step->placement->digit);

    game.apply(*step);
    EXPECT_TRUE(boardIs(expected));
    game.run(Command::Undo);
    EXPECT_TRUE(boardIs(before));
    game.run(Command::Redo);
    EXPECT_TRUE(boardIs(expected));
}

TEST_F(GameTest, AnAppliedHintWritesNoMarksWhereTheBoardShowedNone)
{
    game.paste(Puzzle);
    const std::optional<solver::Step> step = game.hint().step;
    ASSERT_TRUE(step);
    game.apply(*step);
    EXPECT_EQ(flagsOf(Board), solver::Candidates {});
}

TEST_F(GameTest, LoadReadsAPuzzleAsTextWithItsGivens)
{
    TempDir dir;
    game.load(dir.write("puzzle.txt", std::string(Puzzle) + "\n"));
    EXPECT_EQ(solver::textOf(gridOf(Board)), Puzzle);
    game.press(Press::Right, 2, 0, 2);
    EXPECT_EQ(game.check().kind, CheckKind::WrongDigits);
}

TEST_F(GameTest, LoadOfNeitherABoardNorAPuzzleGivesTheBoardFilesError)
{
    TempDir dir;
    Board[2][7].Value = 4;
    const TBoard before = Board;
    try {
        game.load(dir.write("notes.txt", "x\r\n"));
        FAIL() << "loaded";
    } catch (const std::exception &failure) {
        EXPECT_STREQ(failure.what(), "'x' is not a valid integer value");
    }
    EXPECT_TRUE(boardIs(before));
}

} // namespace
