// Every step now and Practise: the window of every step beside the main
// window, read by the screen reader, showing the step chosen and applying it
// as one undo step; a position dealt to practise a technique, as one undo step.
#include "board_grid.h"
#include "form_fixture.h"

#include "drawing/board_geometry.h"
#include "ladder.h"
#include "side_window.h"
#include "solution_count.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTreeWidget>

namespace {

// Passed to qWaitFor, which processes events and polls until the dealt board appears or this much
// time passes.
constexpr int DealWaitMs = 120'000; // a busy, sanitized build takes long

class WorkbenchTest : public FormTest
{
protected:
    // Focus on the form so that the shortcuts sent by key clicks reach it.
    WorkbenchTest() { form->setFocus(); }

    QWidget *openEveryStep()
    {
        QTest::keyClick(form.get(), Qt::Key_J, Qt::ControlModifier | Qt::ShiftModifier);
        auto *window = form->findChild<QWidget *>(QStringLiteral("EveryStepWindow"));
        // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function that
        // returns a value; callers ASSERT on the result.
        EXPECT_NE(window, nullptr);
        return window;
    }
    QRect boardOnScreen() const
    {
        // Takes the board as a square of BoardPixels at the form's origin, mapped to screen
        // coordinates for comparison with the side window's frame.
        return QRect(form->mapToGlobal(QPoint(0, 0)), QSize(BoardPixels, BoardPixels));
    }
};

// The solved board less r1c1 (5) and r9c9 (9), with no pencil marks: each is a full
// house, a hidden single and a naked single.
TBoard twoCellsLeft()
{
    TBoard board {};
    const char *solved
        = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    // Board is indexed [column][row], so i % 9 is the column and i / 9 the row, and the string is
    // read row by row.
    for (int i = 0; i < 81; ++i)
        board[i % 9][i / 9].Value = std::uint16_t(solved[i] - '0');
    board[0][0].Value = 0;
    board[8][8].Value = 0;
    return board;
}

TEST_F(WorkbenchTest, EveryStepOpensBesideTheBoardListingEachTechniquesSteps)
{
    Board = twoCellsLeft();
    QWidget *window = openEveryStep();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(window->isWindow());
    // The side window must not cover any part of the board.
    EXPECT_FALSE(window->frameGeometry().intersects(boardOnScreen()));
    const QRect screen = form->screen()->availableGeometry(), frame = window->frameGeometry();
    // On failure, prints the available screen and the frame so the misplacement can be seen.
    EXPECT_TRUE(screen.contains(frame))
        << screen.width() << "x" << screen.height() << " " << frame.x() << "," << frame.y() << " "
        << frame.width() << "x" << frame.height();
    auto *list = window->findChild<QTreeWidget *>(QStringLiteral("EveryStepList"));
    ASSERT_NE(list, nullptr);
    QStringList lines;
    // Flattens the tree: a line for each technique, then its steps indented by two spaces.
    for (int k = 0; k < list->topLevelItemCount(); ++k) {
        lines << list->topLevelItem(k)->text(0);
        for (int i = 0; i < list->topLevelItem(k)->childCount(); ++i)
            lines << "  " + list->topLevelItem(k)->child(i)->text(0);
    }
    EXPECT_EQ(lines,
        (QStringList { "Full house (2)", "  in box 1: r1c1=5", "  in box 9: r9c9=9",
            "Hidden single (2)", "  in box 1: r1c1=5", "  in box 9: r9c9=9", "Naked single (2)",
            "  in box 1: r1c1=5", "  in box 9: r9c9=9" }));
    // Three techniques with two steps each give 6.
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("EveryStepNote"))->text(), "6 steps.");
}

TEST_F(WorkbenchTest, ChoosingAStepShowsItAndApplyMakesItAsOneUndoStep)
{
    Board = twoCellsLeft();
    const TBoard before = Board;
    QWidget *window = openEveryStep();
    ASSERT_NE(window, nullptr);
    auto *list = window->findChild<QTreeWidget *>(QStringLiteral("EveryStepList"));
    // The second step under the first technique, Full house.
    list->setCurrentItem(list->topLevelItem(0)->child(1)); // the full house at r9c9
    EXPECT_EQ(form->game().stepLookAt(8, 8).placed, 9);
    EXPECT_TRUE(form->game().stepLookAt(8, 8).pattern);
    EXPECT_EQ(form->game().stepLookAt(0, 0), StepLook {});
    // Choosing a step only shows it; the board stays unchanged until Apply.
    EXPECT_TRUE(boardIs(before));
    auto *apply = window->findChild<QPushButton *>(QStringLiteral("EveryStepApply"));
    ASSERT_TRUE(apply->isEnabled());
    apply->click();
    EXPECT_EQ(Board[8][8].Value, 9);
    EXPECT_EQ(Board[0][0].Value, 0);
    EXPECT_EQ(form->game().stepLookAt(8, 8), StepLook {}) << "shown no longer";
    // After the step is applied, the list is rebuilt and only r1c1 is left as a full house.
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Full house (1)") << "listed anew";
    // A single Ctrl+Z takes back the whole applied step.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(boardIs(before));
    window->close();
    // Closing the window clears what the chosen step showed.
    EXPECT_EQ(form->game().stepLookAt(8, 8), StepLook {});
}

TEST_F(WorkbenchTest, TheScreenReaderReadsTheWindowAndItsSteps)
{
    Board = twoCellsLeft();
    QWidget *window = openEveryStep();
    ASSERT_NE(window, nullptr);
    QAccessibleInterface *whole = QAccessible::queryAccessibleInterface(window);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->text(QAccessible::Name), "Every step");
    auto *list = window->findChild<QTreeWidget *>(QStringLiteral("EveryStepList"));
    QAccessibleInterface *tree = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->text(QAccessible::Name), "Every step available now, by technique");
    QStringList read;
    // Reads each child's accessible name and skips null children; the step line is matched without
    // the two-space indent of the tree test.
    for (int i = 0; i < tree->childCount(); ++i)
        if (QAccessibleInterface *child = tree->child(i))
            read << child->text(QAccessible::Name);
    EXPECT_TRUE(read.contains("Full house (2)")) << read.join('|').toStdString();
    EXPECT_TRUE(read.contains("in box 9: r9c9=9")) << read.join('|').toStdString();
}

// The main window at the top left of a screen of 1280 by 1024 leaves room on its right;
// at the right edge, on its left; on a screen too narrow for both, the window goes
// beside the board, over the main window's buttons, and never over the board.
TEST(SideWindow, GoesBesideTheMainWindowElseBesideItsBoard)
{
    const QRect screen(0, 0, 1280, 1024), board(10, 40, 583, 583);
    // The window goes 8 pixels right of the main window, at 700 + 8 = 708, with its top at the
    // main window's top, 30.
    EXPECT_EQ(besideMainWindow({ 360, 480 }, QRect(0, 30, 700, 600), board, screen),
        QRect(708, 30, 360, 480));
    const QRect right(580, 30, 700, 600), boardRight(590, 40, 583, 583);
    // With no room on the right it goes left: 580 - 8 - 360 = 212.
    EXPECT_EQ(besideMainWindow({ 360, 480 }, right, boardRight, screen), QRect(212, 30, 360, 480));
    const QRect narrow(0, 0, 800, 600), mainWindow(0, 0, 697, 600), boardLeft(0, 0, 583, 583);
    // 697 + 8 + 360 = 1065 exceeds 800, and there is no room on the left either, so only the
    // weaker rules are checked.
    const QRect place = besideMainWindow({ 360, 480 }, mainWindow, boardLeft, narrow);
    EXPECT_FALSE(place.intersects(boardLeft));
    EXPECT_TRUE(narrow.contains(place));
}

TEST_F(WorkbenchTest, PractiseDealsAPositionWhereTheTechniqueIsNextAsOneUndoStep)
{
    // A pencil mark in the start lets the final undo show that the candidate comes back too.
    Board[4][4].Candidates[2] = 1;
    const TBoard before = Board;
    // The Menu key opens the context menu, and processing events lets it and its Practise submenu
    // be built.
    QTest::keyClick(form.get(), Qt::Key_Menu);
    QApplication::processEvents();
    auto *practise = form->findChild<QMenu *>(QStringLiteral("PractiseMenu"));
    ASSERT_NE(practise, nullptr);
    // There is one action per technique, in the order of the Technique enum, so the enum value
    // indexes the action.
    ASSERT_EQ(practise->actions().size(), solver::TechniqueCount);
    QAction *pointing = practise->actions()[int(solver::Technique::Pointing)];
    EXPECT_EQ(pointing->text(), "Pointing");
    form->findChild<QMenu *>(QStringLiteral("ContextMenu"))->hide();
    pointing->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boardIs(before); }, DealWaitMs));
    const solver::Grid digits = gridOf(Board);
    // The solver, given the dealt digits and pencil marks, must find Pointing as the next step.
    const auto next = solver::nextStep(digits, pencilMarksOf(Board), solver::Uniqueness::Known);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->technique, solver::Technique::Pointing);
    EXPECT_EQ(form->game().uniqueness(), solver::Uniqueness::Known);
    int givens = 0, marked = 0;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            givens += form->game().givenAt(col, row);
            // Board is indexed [column][row], but the flags are indexed through cellAt(row, col).
            marked += Board[col][row].Value == 0
                && flagsOf(Board)[std::size_t(solver::cellAt(row, col))] != 0;
        }
    EXPECT_GE(givens, 17);
    EXPECT_GT(marked, 0) << "the pencil marks of the position";
    // A single Ctrl+Z takes back the whole deal, pencil marks included.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(boardIs(before));
}

TEST_F(WorkbenchTest, CtrlShiftNOpensTheListOfTechniques)
{
    QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    QMenu *shown = nullptr;
    // findChildren can return more than one menu of that name, so the one that is visible is
    // taken.
    for (auto *menu : form->findChildren<QMenu *>(QStringLiteral("PractiseMenu")))
        if (menu->isVisible())
            shown = menu;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->actions().size(), solver::TechniqueCount);
    EXPECT_EQ(shown->actions().front()->text(), "Full house");
    shown->close();
}

} // namespace
