// Hint's box as the user meets it: beside the window, never over the board;
// open while the keys move the cursor on the board; and for a forcing step,
// the branches stepped through with PageDown and PageUp, the board drawing
// the one being read.
#include "drawing/board_geometry.h"
#include "form_fixture.h"
#include "hint_box.h"
#include "ladder.h"
#include "modal_watch.h"

#include <QClipboard>

namespace {

// A newspaper puzzle: its first hint is a single.
const char *const Newspaper
    = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

class HintBoxTest : public FormTest
{
protected:
    HintBoxTest() { form->setFocus(); }

    QMessageBox *hint()
    {
        QTest::keyClick(form.get(), Qt::Key_H, Qt::ControlModifier);
        return openHintBox();
    }
    QRect boardOnScreen() const
    {
        return QRect(form->mapToGlobal(QPoint(0, 0)), QSize(BoardImagePixels, BoardImagePixels));
    }
    // The board as a position of the engine: digits, and the marks of the empty cells.
    static void setBoard(const solver::Grid &digits, const solver::Candidates &marks)
    {
        for (int cell = 0; cell < solver::CellCount; ++cell) {
            TCell &at = Board[solver::colOf(cell)][solver::rowOf(cell)];
            at.Value = digits[cell];
            for (int digit = 1; digit <= 9; ++digit)
                at.Candidates[digit] = digits[cell] == 0 && (marks[cell] & solver::digitBit(digit));
        }
    }
};

TEST_F(HintBoxTest, OpensBesideTheWindowNeverOverTheBoard)
{
    QGuiApplication::clipboard()->setText(QString::fromLatin1(Newspaper));
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    QMessageBox *box = hint();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "not modal";
    EXPECT_FALSE(box->frameGeometry().intersects(boardOnScreen()))
        << "box " << box->frameGeometry().x() << "," << box->frameGeometry().y() << " "
        << box->frameGeometry().width() << "x" << box->frameGeometry().height();
    QStringList buttons;
    for (QAbstractButton *button : box->buttons())
        buttons << button->text();
    EXPECT_TRUE(buttons.contains("&Apply")) << buttons.join(", ").toStdString();
    EXPECT_TRUE(box->button(QMessageBox::Close) != nullptr);
    EXPECT_EQ(box->accessibleDescription(), box->text()) << "the screen reader reads the lines";
    box->reject();
    EXPECT_EQ(openHintBox(), nullptr);
}

// The rule of the place, on screens of every shape: right of the window, else
// left of it, else right of the board over the window's own controls.
TEST_F(HintBoxTest, ItsPlaceNeverMeetsTheBoard)
{
    const QSize box(300, 200);
    const QRect frame(239, 158, 697, 580);
    const QRect board(239, 158, BoardImagePixels, BoardImagePixels);
    for (const QRect screen :
        { QRect(0, 0, 1920, 1080), QRect(0, 0, 800, 600), QRect(0, 0, 1100, 768) }) {
        const QPoint place = HintBox::placeFor(box, frame, board, screen);
        EXPECT_FALSE(QRect(place, box).intersects(board)) << screen.width();
    }
    EXPECT_EQ(HintBox::placeFor(box, frame, board, QRect(0, 0, 1920, 1080)).x(), 936 + 8);
}

TEST_F(HintBoxTest, TheKeysMoveTheCursorWhileItIsOpen)
{
    QGuiApplication::clipboard()->setText(QString::fromLatin1(Newspaper));
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_Home, Qt::ControlModifier);
    QMessageBox *box = hint();
    ASSERT_NE(box, nullptr);
    QTest::keyClick(box, Qt::Key_Right);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(cursorCell(), QPoint(1, 1)) << "keys pressed in the box";
    QTest::keyClick(form.get(), Qt::Key_Right);
    EXPECT_EQ(cursorCell(), QPoint(2, 1)) << "and on the window";
    EXPECT_EQ(openHintBox(), box) << "still open";
    EXPECT_TRUE(form->game().showingStep());
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(openHintBox(), nullptr);
    EXPECT_FALSE(form->game().showingStep());
}

// The first puzzle of top95, solved by hints until one is a forcing step of two branches or
// more (AI Escargot no longer needs one).
TEST_F(HintBoxTest, PageDownAndPageUpStepThroughAForcingStepsBranches)
{
    solver::Grid digits = solver::gridFromText(
        "6.2.5.........3.4..........43...8....1....2........7..5..27...........81...6.....");
    solver::Candidates marks = solver::candidatesOf(digits);
    std::optional<solver::Step> step;
    while ((step = solver::nextStep(digits, marks)) && step->branches.size() < 2)
        solver::apply(*step, digits, marks);
    ASSERT_TRUE(step.has_value());
    setBoard(digits, marks);
    click("Button1");
    form->setFocus();
    QMessageBox *box = hint();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(form->game().branchCount(), int(step->branches.size()));
    const QImage first = form->shownBoardImage();
    EXPECT_NE(first, form->boardImage()) << "the first branch's links drawn";
    QTest::keyClick(box, Qt::Key_PageDown);
    EXPECT_EQ(form->game().shownBranch(), 1);
    const QImage second = form->shownBoardImage();
    EXPECT_NE(second, first) << "the board draws the next branch";
    QTest::keyClick(box, Qt::Key_PageUp);
    EXPECT_EQ(form->game().shownBranch(), 0);
    EXPECT_EQ(form->shownBoardImage(), first);
    auto *next = box->findChild<QPushButton *>();
    for (QPushButton *button : box->findChildren<QPushButton *>())
        if (button->text() == "&Next branch")
            next = button;
    next->click();
    EXPECT_EQ(form->game().shownBranch(), 1) << "the box's button too";
    box->reject();
    EXPECT_EQ(form->shownBoardImage(), form->boardImage()) << "no link once it closes";
}

} // namespace
