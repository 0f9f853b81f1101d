/*
 * Drives the form's aids from the keyboard: Ctrl+E checks, Ctrl+H hints, Ctrl+N deals a new
 * puzzle, and the context menu's level submenu deals one at a chosen level. AidTest::keyAndAnswer
 * presses a Ctrl key, answers the message box that opens, and returns the box's text and buttons.
 * The tests then compare the board and cursor. Boards come from boardFromRows or from pasting
 * Puzzle, and a Ctrl+Z afterwards checks that each aid is undone as a single step.
 */
#include "board_grid.h"
#include "form_fixture.h"
#include "modal_watch.h"

#include "rating.h"
#include "solution_count.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>

namespace {

// The only solution of Puzzle.
const char *const Solution
    = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Reads the string row-major into a board indexed [col][row]: i = 10 goes to column 1, row 1. '.'
// becomes 0, and the string must hold at least 81 characters.
TBoard boardFromRows(const char *digits)
{
    TBoard board {};
    for (int i = 0; i < 81; ++i)
        board[i % 9][i / 9].Value = digits[i] == '.' ? 0 : std::uint16_t(digits[i] - '0');
    return board;
}

// How long a deal may take before the test calls it hung: generous, since an
// unoptimised, sanitized build on a busy machine takes many seconds.
constexpr int DealWaitMs = 120'000;

struct BoxSeen
{
    QString text;
    QStringList buttons;
};

class AidTest : public FormTest
{
protected:
    AidTest() { form->setFocus(); }

    // Presses the keys, answers the box they open with the button named
    // `answer` (or OK), and says what the box showed.
    std::optional<BoxSeen> keyAndAnswer(int key, const QString &answer = {})
    {
        // Stays empty if no box opens, which is why callers assert has_value first.
        std::optional<BoxSeen> seen;
        answerModalDialog([&] { QTest::keyClick(form.get(), Qt::Key(key), Qt::ControlModifier); },
            [&](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                ASSERT_NE(box, nullptr);
                seen = BoxSeen { box->text(), {} };
                // OK is clicked unless answer names one of the box's buttons.
                QAbstractButton *chosen = box->button(QMessageBox::Ok);
                for (QAbstractButton *button : box->buttons()) {
                    seen->buttons << button->text();
                    if (!answer.isEmpty() && button->text() == answer)
                        chosen = button;
                }
                // Closing the box lets answerModalDialog return.
                chosen->click();
            });
        return seen;
    }
};

TEST_F(AidTest, CheckNamesARepeatAndGoesToItsFirstCell)
{
    Board = boardFromRows(Puzzle);
    // Board[7][3] is row 4, column 8. The box offers to go to the repeat's first cell, r4c1.
    Board[7][3].Value = 8; // row 4 already holds an 8 in column 1
    const auto seen = keyAndAnswer(Qt::Key_E, "&Go to r4c1");
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "8 appears twice in row 4.");
    EXPECT_TRUE(form->game().cursorShown());
    EXPECT_EQ(cursorCell(), QPoint(0, 3));
}

TEST_F(AidTest, CheckFindsAWrongDigitOfADealtPuzzleWithoutTellingTheSolution)
{
    QGuiApplication::clipboard()->setText(Puzzle);
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    press(Qt::RightButton, cellOrigin(2, 0) + QPoint(5, 5)); // a 1 where the solution has 4
    const auto seen = keyAndAnswer(Qt::Key_E);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "1 placed digit is wrong.");
    // The report must not give away the correct digit.
    EXPECT_FALSE(seen->text.contains('4'));
    press(Qt::RightButton, cellOrigin(2, 0) + QPoint(5, 25)); // the right 4
    EXPECT_EQ(keyAndAnswer(Qt::Key_E)->text, "No mistakes so far.");
}

TEST_F(AidTest, HintNamesAStepAndApplyMakesItAsOneStep)
{
    Board = boardFromRows(Puzzle);
    click("Button1");
    const TBoard before = Board;
    const auto seen = keyAndAnswer(Qt::Key_H, "&Apply");
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(seen->buttons.contains("&Apply"));
    // One digit placed, the solution's, where the cursor now is and the hint said.
    int placed = 0;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row)
            if (Board[col][row].Value != before[col][row].Value) {
                ++placed;
                // Solution is row-major, hence row * 9 + col.
                EXPECT_EQ(Board[col][row].Value, Solution[row * 9 + col] - '0');
                EXPECT_EQ(cursorCell(), QPoint(col, row));
                EXPECT_TRUE(seen->text.contains(QStringLiteral("r%1c%2").arg(row + 1).arg(col + 1)))
                    << seen->text.toStdString();
            }
    EXPECT_EQ(placed, 1) << seen->text.toStdString();
    // One undo restores the whole board, so Apply counted as a single step.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(boardIs(before));
}

TEST_F(AidTest, HintSaysTheMistakeFirst)
{
    Board = boardFromRows(Puzzle);
    // Board[8][0] is row 1, column 9.
    Board[8][0].Value = 5; // row 1 has its 5 already
    const TBoard before = Board;
    const auto seen = keyAndAnswer(Qt::Key_H);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "5 appears twice in row 1.");
    EXPECT_FALSE(seen->buttons.contains("&Apply"));
    EXPECT_TRUE(boardIs(before));
}

TEST_F(AidTest, NewPuzzleDealsAMinimalOneSolutionPuzzleAsOneStep)
{
    // This mark must be cleared by the deal (checked below) and brought back by the undo.
    Board[4][4].Candidates[2] = 1;
    const TBoard before = Board;
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
    // Right after the key the board is unchanged: the deal finishes later, and the board changes
    // only when its result comes back.
    EXPECT_TRUE(boardIs(before)) << "the board changed off the interface thread";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boardIs(before); }, DealWaitMs));
    const solver::Grid puzzle = gridOf(Board);
    EXPECT_EQ(solver::countSolutions(puzzle), solver::SolutionCount::One);
    // Minimality: clearing any one given must leave many solutions.
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle[std::size_t(cell)] == 0)
            continue;
        solver::Grid fewer = puzzle;
        fewer[std::size_t(cell)] = 0;
        EXPECT_EQ(solver::countSolutions(fewer), solver::SolutionCount::Many) << "not minimal";
    }
    EXPECT_EQ(solver::rate(puzzle), solver::Level::Medium); // the first level
    for (const auto &column : Board)
        for (const TCell &cell : column)
            for (int d = 1; d <= 9; ++d)
                EXPECT_EQ(cell.Candidates[d], 0);
    // Every dealt digit should be drawn in the ink of a given.
    givens = given_ink::ofBoard(Board); // every digit dealt
    EXPECT_EQ(pictureMismatches(), "");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(boardIs(before));
}

TEST_F(AidTest, TheLevelMenuDealsThatLevelAndCtrlNRepeatsIt)
{
    // The Menu key opens the context menu, and processEvents lets it appear before its submenus
    // are searched for Easy.
    QTest::keyClick(form.get(), Qt::Key_Menu);
    QApplication::processEvents();
    auto *menu = form->findChild<QMenu *>(QStringLiteral("ContextMenu"));
    ASSERT_NE(menu, nullptr);
    QAction *easy = nullptr;
    for (QAction *entry : menu->actions())
        if (entry->menu())
            for (QAction *level : entry->menu()->actions())
                if (level->text() == "Easy")
                    easy = level;
    menu->close();
    ASSERT_NE(easy, nullptr);
    // The first deal uses the menu and the second uses Ctrl+N, which must repeat Easy rather than
    // the first level, Medium.
    for (int deal = 0; deal < 2; ++deal) {
        const TBoard before = Board;
        if (deal == 0)
            easy->trigger();
        else
            QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boardIs(before); }, DealWaitMs));
        EXPECT_EQ(solver::rate(gridOf(Board)), solver::Level::Easy) << deal;
    }
}

} // namespace
