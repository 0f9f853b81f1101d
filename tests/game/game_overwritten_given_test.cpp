// A given overwritten with another digit no longer stands: Check and the
// hints go by the board's own digits, whose solutions the test counts itself.
// No edit overwrites a given; Undo past the puzzle brings back a board that
// differs from it in one given.
#include "game_fixture.h"

#include "reference_rules.h"

#include <functional>
#include <string>

namespace {

using solver::CheckKind;
using solver::Uniqueness;

// The board's solutions by plain backtracking over the reference rules, up to two.
void countCompletions(TBoard &board, int &count)
{
    int cell = 0;
    while (cell < BoardSize * BoardSize && board[cell % BoardSize][cell / BoardSize].Value != 0)
        ++cell;
    if (cell == BoardSize * BoardSize) {
        ++count;
        return;
    }
    auto &value = board[cell % BoardSize][cell / BoardSize].Value;
    for (int d = 1; d <= DigitCount && count < 2; ++d) {
        if (referenceDigitPossible(board, cell % BoardSize, cell / BoardSize, d)) {
            value = std::uint16_t(d);
            countCompletions(board, count);
            value = 0;
        }
    }
}

int referenceSolutionCount(TBoard board)
{
    int count = 0;
    if (referenceConflictCount(board) == 0)
        countCompletions(board, count);
    return count;
}

struct OverwrittenCase
{
    const char *name;
    std::function<void(Game &)> start;
    int row, col; // of a given of Puzzle, counted from 1
    int digit; // another digit, repeating none in its groups
    int solutions; // of the board then: 0, 1 or 2 (two or more)
    CheckKind kind;
    const char *message;
    Uniqueness uniqueness;
};

void PrintTo(const OverwrittenCase &c, std::ostream *out)
{
    *out << c.name;
}

class GameOverwrittenGiven : public GameTest, public ::testing::WithParamInterface<OverwrittenCase>
{ };

void dealPuzzle(Game &game)
{
    game.deal(solver::gridFromText(Puzzle));
}

void pastePuzzle(Game &game)
{
    game.paste(Puzzle);
}

TEST_P(GameOverwrittenGiven, CheckAndHintGoByTheBoardsOwnDigits)
{
    const OverwrittenCase &c = GetParam();
    std::string overwritten = Puzzle;
    const std::size_t given = std::size_t((c.row - 1) * BoardSize + c.col - 1);
    ASSERT_NE(overwritten[given], '.');
    overwritten[given] = char('0' + c.digit);
    game.paste(overwritten);
    c.start(game);
    game.run(Command::Undo);
    ASSERT_EQ(Board[c.col - 1][c.row - 1].Value, c.digit);
    ASSERT_EQ(referenceSolutionCount(Board), c.solutions);

    const solver::CheckResult result = game.check();
    EXPECT_EQ(result.kind, c.kind);
    EXPECT_EQ(result.message, c.message);
    EXPECT_EQ(game.uniqueness(), c.uniqueness);
    // A step only on a board without a mistake, and with the same uniqueness as Check's.
    const Hint hint = game.hint();
    EXPECT_EQ(hint.check.kind, c.kind);
    EXPECT_EQ(hint.step.has_value(), c.kind == CheckKind::NoMistakes);
}

INSTANTIATE_TEST_SUITE_P(Boards, GameOverwrittenGiven,
    ::testing::Values(
        OverwrittenCase { "PastedNoSolution", pastePuzzle, 1, 2, 4, 0, CheckKind::NoSolution,
            "This board has no solution.", Uniqueness::Unknown },
        OverwrittenCase { "DealtNoSolution", dealPuzzle, 9, 5, 3, 0, CheckKind::NoSolution,
            "This board has no solution.", Uniqueness::Unknown },
        OverwrittenCase { "PastedManySolutions", pastePuzzle, 6, 5, 4, 2, CheckKind::ManySolutions,
            "This board has more than one solution.", Uniqueness::Unknown },
        OverwrittenCase { "DealtManySolutions", dealPuzzle, 5, 9, 2, 2, CheckKind::ManySolutions,
            "This board has more than one solution.", Uniqueness::Unknown },
        // r3c8's 6 as 5 leaves another puzzle of one solution, which the board's digits fit.
        OverwrittenCase { "PastedAnotherSolution", pastePuzzle, 3, 8, 5, 1, CheckKind::NoMistakes,
            "No mistakes so far.", Uniqueness::Known }),
    [](const auto &info) { return info.param.name; });

} // namespace
