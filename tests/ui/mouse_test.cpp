/*
 * Drives the board with synthetic presses and checks the echo in Edit1 (column, row, square,
 * button letter), the cells of Board and the drawn image. As the presses here trace, cells are 60
 * pixels, split into nine 20-pixel squares numbered 1 to 9 row by row, so a point picks both a
 * cell and a digit.
 */
#include "form_fixture.h"
#include "layout_expectation.h"
#include "pixels.h"
#include "window_style.h"

namespace {

using MouseTest = FormTest;

TEST_F(MouseTest, LeftPressTogglesCandidateAndEmptiesCell)
{
    click("Button1");
    Board[2][1].Value = 6;
    // (130, 75) is square 1 of cell (2, 1): the left press clears the value 6 and turns mark 1 on.
    press(Qt::LeftButton, { 130, 75 });
    EXPECT_EQ(edit1(), "2 1 1 L");
    EXPECT_EQ(Board[2][1].Value, 0);
    EXPECT_EQ(Board[2][1].Candidates[1], 1);
    EXPECT_EQ(layoutMismatches(form->boardImage(), Board, buttonFaceColor().rgb()), "");
    EXPECT_TRUE(hasBlackInk(form->boardImage(), candidateBox(cellOrigin(2, 1), 1)));
}

TEST_F(MouseTest, RightPressPlacesDigitKeepingFlags)
{
    Board[2][1].Value = 4;
    Board[2][1].Candidates[3] = 1;
    // (179, 119) is 59 pixels into cell (2, 1) on both axes, square 9; the right press replaces 4
    // with 9 and leaves mark 3 set.
    press(Qt::RightButton, { 179, 119 });
    EXPECT_EQ(edit1(), "2 1 9 R");
    EXPECT_EQ(Board[2][1].Value, 9);
    EXPECT_EQ(Board[2][1].Candidates[3], 1);
    EXPECT_EQ(cellMismatches(2, 1), "");
    EXPECT_TRUE(
        hasBlackInk(form->boardImage(), QRect(cellOrigin(2, 1) + QPoint(20, 10), QSize(30, 45))));
}

TEST_F(MouseTest, MiddlePressEchoesAndRedrawsOnly)
{
    Board[7][3].Candidates[5] = 1;
    const TBoard before = Board;
    press(Qt::MiddleButton, cellOrigin(7, 3) + QPoint(CellPixels / 2, CellPixels / 2));
    // A middle press echoes without a button letter and changes no cell.
    EXPECT_EQ(edit1(), "7 3 5 ");
    EXPECT_TRUE(boardIs(before));
    EXPECT_EQ(cellMismatches(7, 3), "");
}

TEST_F(MouseTest, PressOnABoundaryBelongsRightAndBelow)
{
    // (60, 120) sits on the left line of column 1 and the top line of row 2, and lands in cell (1,
    // 2).
    press(Qt::RightButton, { 60, 120 });
    EXPECT_EQ(edit1(), "1 2 1 R");
    EXPECT_EQ(Board[1][2].Value, 1);
    press(Qt::LeftButton, { 0, 0 });
    EXPECT_EQ(edit1(), "0 0 1 L");
    EXPECT_EQ(Board[0][0].Candidates[1], 1);
}

TEST_F(MouseTest, DoubleClickFlipsTwice)
{
    click("Button1");
    Board[4][4].Value = 2;
    const QPoint square = cellOrigin(4, 4) + QPoint(50, 30); // square 6
    // The double click reaches the form as two left presses, so mark 6 goes on and off again while
    // the value stays cleared.
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, square);
    EXPECT_EQ(edit1(), "4 4 6 L");
    EXPECT_EQ(Board[4][4].Value, 0);
    EXPECT_EQ(Board[4][4].Candidates[6], 0);
    EXPECT_EQ(pictureMismatches(), "");
}

TEST_F(MouseTest, PressesOffTheBoardDoNothing)
{
    click("Button1");
    Board[8][8].Value = 5;
    const TBoard before = Board;
    const QImage picture = form->boardImage();
    for (QPoint at : { QPoint(540, 100), QPoint(600, 300), QPoint(100, 540), QPoint(690, 575) })
        for (Qt::MouseButton button : { Qt::LeftButton, Qt::RightButton, Qt::MiddleButton }) {
            press(button, at);
            // A right press beside the board opens the menu, which must be shut before the next
            // press.
            closeMenu();
        }
    EXPECT_EQ(edit1(), "Edit1");
    EXPECT_TRUE(boardIs(before));
    EXPECT_EQ(form->boardImage(), picture);
}

TEST_F(MouseTest, PressesAnywhereWhileTheWindowHoldsTheMouseDoNothing)
{
    // While the left button is held after a press on the board, presses
    // anywhere on screen come to the window.
    QWindow *window = form->windowHandle();
    // (530, 530) is square 9 of cell (8, 8).
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(530, 530));
    EXPECT_EQ(edit1(), "8 8 9 L");
    const TBoard held = Board;
    const QImage picture = form->boardImage();
    QTest::mousePress(window, Qt::RightButton, Qt::NoModifier, QPoint(-40, -25));
    QTest::mousePress(window, Qt::MiddleButton, Qt::NoModifier, QPoint(900, 700));
    QTest::mouseRelease(window, Qt::MiddleButton, Qt::NoModifier, QPoint(900, 700));
    QTest::mouseRelease(window, Qt::RightButton, Qt::NoModifier, QPoint(-40, -25));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(530, 530));
    EXPECT_EQ(edit1(), "8 8 9 L");
    EXPECT_TRUE(boardIs(held));
    EXPECT_EQ(form->boardImage(), picture);
}

TEST_F(MouseTest, OtherButtonsAreIgnored)
{
    press(Qt::BackButton, { 130, 75 });
    EXPECT_EQ(edit1(), "Edit1");
    EXPECT_TRUE(boardIs(TBoard {}));
}

} // namespace
