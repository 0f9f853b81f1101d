/*
 * Drives the form's buttons through the shared fixture and checks the Board array, the edit boxes
 * and the drawn picture after each click. Button1 draws the candidates of a fresh board in yellow,
 * Button2 empties the board, Button5 strikes placed digits from peers and draws the remaining
 * candidates in black, and Button6 writes a conflict count to Edit2.
 */
#include "form_fixture.h"
#include "layout_expectation.h"
#include "pixels.h"
#include "window_style.h"

namespace {

TEST_F(FormTest, KresliOnAFreshBoardShowsEveryCandidateYellow)
{
    click("Button1");
    const QImage &image = form->boardImage();
    for (auto [col, row] : { std::pair { 0, 0 }, std::pair { 4, 4 }, std::pair { 2, 7 } }) {
        for (int k = 1; k <= DigitCount; ++k) {
            EXPECT_TRUE(hasYellowInk(image, candidateBox(cellOrigin(col, row), k)));
            EXPECT_FALSE(hasBlackInk(image, candidateBox(cellOrigin(col, row), k)));
        }
    }
    EXPECT_EQ(layoutMismatches(image, Board, buttonFaceColor().rgb()), "");
}

TEST_F(FormTest, ClearEmptiesAndRedrawsButLeavesTheEditBoxes)
{
    press(Qt::RightButton, { 130, 75 });
    Board[6][2].Candidates[4] = 1;
    control<QLineEdit>("Edit2")->setText("typed");
    click("Button2");
    EXPECT_TRUE(boardIs(TBoard {}));
    EXPECT_EQ(edit1(), "2 1 1 R");
    EXPECT_EQ(edit2(), "typed");
    EXPECT_EQ(pictureMismatches(), "");
}

TEST_F(FormTest, MoznostiThenKontrolaOnAnEmptyBoard)
{
    click("Button5");
    const QImage &image = form->boardImage();
    for (int k = 1; k <= DigitCount; ++k)
        EXPECT_TRUE(hasBlackInk(image, candidateBox(cellOrigin(3, 5), k))) << k;
    EXPECT_EQ(Board[3][5].Candidates[9], 1);
    click("Button6");
    EXPECT_EQ(edit2(), "0");
}

TEST_F(FormTest, MoznostiStrikesPlacedDigitsFromPeers)
{
    press(Qt::RightButton, cellOrigin(4, 4) + QPoint(30, 50)); // places 8
    click("Button5");
    // Board is indexed [col][row]: (4, 0) shares the 8's column, (0, 4) its row and (5, 5) its
    // box, while (0, 0) shares none of them and keeps the mark.
    EXPECT_EQ(Board[4][0].Candidates[8], 0);
    EXPECT_EQ(Board[0][4].Candidates[8], 0);
    EXPECT_EQ(Board[5][5].Candidates[8], 0);
    EXPECT_EQ(Board[0][0].Candidates[8], 1);
    EXPECT_FALSE(hasBlackInk(form->boardImage(), candidateBox(cellOrigin(4, 0), 8)));
    EXPECT_TRUE(hasBlackInk(form->boardImage(), candidateBox(cellOrigin(0, 0), 8)));
    EXPECT_EQ(pictureMismatches(), "");
}

TEST_F(FormTest, KontrolaCountsConflicts)
{
    const QPoint five(50, 30);
    press(Qt::RightButton, cellOrigin(0, 0) + five);
    press(Qt::RightButton, cellOrigin(1, 0) + five);
    click("Button6");
    // The two 5s share row 0 and the top-left box, and the count is 2; after the change, the 5s at
    // (0, 0) and (0, 8) share only column 0, and the count is 1.
    EXPECT_EQ(edit2(), "2");
    press(Qt::RightButton, cellOrigin(1, 0) + QPoint(10, 10)); // now a 1
    press(Qt::RightButton, cellOrigin(0, 8) + five);
    click("Button6");
    EXPECT_EQ(edit2(), "1");
}

} // namespace
