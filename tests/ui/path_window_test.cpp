// The solution path's window (Ctrl+J): beside the main window, its lines and
// summary as worked out by hand, a line chosen drawn on the board as the
// position before it, "Go to this step" as one undo step, worked out again
// when the board changes, and read by a screen reader.
#include "accessibility_fixture.h"
#include "hand_worked_paths.h"
#include "ser_estimate.h"
#include "solution_path.h"
#include "step_faces.h"

#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

namespace {

// How long a path may take to be worked out before the test calls it hung:
// generous, for the sanitized build on a busy machine.
constexpr int PathWaitMs = 60'000;

// Cells as solvers name them, row and column from 1; as (column, row) here.
constexpr QPoint atRc(int row, int col)
{
    return QPoint(col - 1, row - 1);
}

// The lines as the window numbers them.
QStringList numbered(const std::vector<const char *> &lines)
{
    QStringList list;
    for (std::size_t i = 0; i < lines.size(); ++i)
        list << QString("%1. %2").arg(i + 1).arg(lines[i]);
    return list;
}

// The rating line, as the estimate of the hand-worked path gives it.
QString ratingOf(const char *puzzle)
{
    const std::atomic<bool> never = false;
    const solver::Grid digits = solver::gridFromText(puzzle);
    const auto path = solver::solutionPath(
        digits, solver::candidatesOf(digits), solver::Uniqueness::Unknown, never);
    return QString("Rating: %1 on Sudoku Explainer's scale.")
        .arg(QLocale().toString(solver::serEstimate(digits, path->steps), 'f', 1));
}

class PathWindowTest : public AccessibilityTest
{
protected:
    void paste(const char *puzzle)
    {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(puzzle));
        type(Qt::Key_V, Qt::ControlModifier);
        givens = given_ink::ofBoard(Board);
    }
    // Opens the window by its key and waits for the path's lines.
    QWidget *openWithLines(int count)
    {
        form->activateWindow();
        form->setFocus();
        QTest::keyClick(form.get(), Qt::Key_J, Qt::ControlModifier);
        QWidget *window = pathWindow();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(waitForLines(count));
        return window;
    }
    QWidget *pathWindow() const { return form->findChild<QWidget *>("PathWindow"); }
    QListWidget *steps() const { return form->findChild<QListWidget *>("PathSteps"); }
    QString summary() const { return form->findChild<QLabel *>("PathSummary")->text(); }
    bool waitForLines(int count) const
    {
        return QTest::qWaitFor([&] { return steps() && steps()->count() == count; }, PathWaitMs);
    }
    QStringList lines() const
    {
        QStringList texts;
        for (int row = 0; row < steps()->count(); ++row)
            texts << steps()->item(row)->text();
        return texts;
    }
};

struct ListedPath
{
    const char *name;
    const char *puzzle;
    const std::vector<const char *> &lines;
    const char *levelLine; // the summary's first line
    const char *stepsLine; // and its last
};

class PathWindowLists : public PathWindowTest, public ::testing::WithParamInterface<ListedPath>
{ };

TEST_P(PathWindowLists, EveryStepWithTheSummaryAbove)
{
    const ListedPath &c = GetParam();
    paste(c.puzzle);
    openWithLines(int(c.lines.size()));
    EXPECT_EQ(lines(), numbered(c.lines));
    EXPECT_EQ(summary(), c.levelLine + QString("\n") + ratingOf(c.puzzle) + "\n" + c.stepsLine);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, PathWindowLists,
    ::testing::Values(
        ListedPath { "Easy", hand_worked::FourEmpty, hand_worked::FourEmptyPath,
            "Level: Easy. Hardest step: Hidden single, step 1.", "4 steps: singles 4" },
        ListedPath { "XWing", hand_worked::XWingPuzzle, hand_worked::XWingPath,
            "Level: Hard. Hardest step: X-wing, step 1.", "19 steps: singles 18, fish 1" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PathWindowTest, SaysTheMistakeInPlaceOfAPath)
{
    paste(hand_worked::FourEmpty);
    press(Qt::RightButton, squareOf(0, 0, 4)); // a second 4 in row 1
    openWithLines(0);
    EXPECT_EQ(summary(), "4 appears twice in row 1.");
}

// The third step, the full house r2c1 = 6, is taken once r1c2 is 3 and r1c1
// 5, with the one digit their rows and columns allow as the marks of r2c1
// and r2c2.
TBoard beforeTheThirdStep(const TBoard &pasted)
{
    TBoard board = pasted;
    board[1][0].Value = 3;
    board[0][0].Value = 5;
    board[0][1].Candidates[6] = 1;
    board[1][1].Candidates[7] = 1;
    return board;
}

TEST_F(PathWindowTest, ALineChosenShowsTheBoardBeforeItsStepWithTheStepDrawn)
{
    paste(hand_worked::FourEmpty);
    const TBoard before = Board;
    QWidget *window = openWithLines(4);
    steps()->setCurrentRow(2);
    EXPECT_TRUE(boardIs(before)) << "only the picture changes";
    const step_faces::ShownStep fullHouse { { atRc(2, 1) }, std::pair(atRc(2, 1), 6), {}, {}, {} };
    EXPECT_EQ(step_faces::stepMismatches(
                  form->boardImage(), fullHouse, givens, beforeTheThirdStep(before)),
        "");
    steps()->setCurrentRow(-1); // nothing chosen
    EXPECT_EQ(pictureMismatches(), "");
    steps()->setCurrentRow(0);
    window->close();
    EXPECT_EQ(pictureMismatches(), "");
}

// By the button and by Enter on the list: the board as the path has it
// before the step, the path worked out again from there; one undo brings
// back the board before.
TEST_F(PathWindowTest, GoToThisStepSetsTheBoardThereAsOneUndoStep)
{
    for (const bool byEnter : { false, true }) {
        paste(hand_worked::FourEmpty);
        const TBoard before = Board;
        openWithLines(4);
        steps()->setCurrentRow(2);
        if (byEnter)
            QTest::keyClick(steps(), Qt::Key_Return);
        else
            QTest::mouseClick(form->findChild<QPushButton *>("GoToStep"), Qt::LeftButton);
        // Enter is taken once the list's own handling of the key is over.
        EXPECT_TRUE(QTest::qWaitFor([&] { return boardIs(beforeTheThirdStep(before)); }, 1000));
        ASSERT_TRUE(waitForLines(2));
        EXPECT_EQ(lines(), QStringList({ "1. Full house: r2c1 = 6", "2. Full house: r2c2 = 7" }));
        EXPECT_EQ(pictureMismatches(), "");
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(boardIs(before));
        EXPECT_TRUE(waitForLines(4));
        pathWindow()->close();
    }
}

TEST_F(PathWindowTest, AChangeOfTheBoardWorksThePathOutAgain)
{
    paste(hand_worked::FourEmpty);
    openWithLines(4);
    steps()->setCurrentRow(1);
    press(Qt::RightButton, squareOf(1, 0, 3)); // r1c2 = 3, the first step
    ASSERT_TRUE(waitForLines(3));
    EXPECT_EQ(lines(),
        QStringList(
            { "1. Full house: r1c1 = 5", "2. Full house: r2c1 = 6", "3. Full house: r2c2 = 7" }));
    // The choice is gone: the focus stands on the first line for the screen reader, unchosen.
    EXPECT_TRUE(steps()->selectedItems().isEmpty());
    EXPECT_EQ(pictureMismatches(), ""); // the board's own picture, the new digit on it
}

TEST_F(PathWindowTest, StandsBesideTheMainWindowClearOfTheBoard)
{
    paste(hand_worked::FourEmpty);
    const QWidget *window = openWithLines(4);
    const QRect board(form->mapToGlobal(QPoint(0, 0)), QSize(BoardPixels, BoardPixels));
    EXPECT_FALSE(window->frameGeometry().intersects(board)) << window->frameGeometry().x();
    EXPECT_FALSE(window->frameGeometry().intersects(form->frameGeometry()));
    // On a screen with room beside the window (ctest runs this on a 1366x768 one too), all of it.
    const QRect screen = form->screen()->availableGeometry();
    if (screen.width() - form->frameGeometry().right() > window->frameGeometry().width()) {
        EXPECT_TRUE(screen.contains(window->frameGeometry()));
    }
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(PathWindowTest, ItsLinesAndSummaryAreReadByAScreenReader)
{
    listen();
    paste(hand_worked::FourEmpty);
    openWithLines(4);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(steps());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Steps to the end");
    QStringList read;
    for (int i = 0; i < list->childCount(); ++i)
        read << list->child(i)->text(QAccessible::Name);
    EXPECT_EQ(read, numbered(hand_worked::FourEmptyPath));
    QAccessibleInterface *label
        = QAccessible::queryAccessibleInterface(form->findChild<QLabel *>("PathSummary"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), summary());
    EXPECT_TRUE(summary().startsWith("Level: Easy."));
}

} // namespace
