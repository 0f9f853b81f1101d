/*
 * Checks the board picture the form draws into its image. Each test sets cells of Board and draws,
 * either by a click on Button1 or with DrawCell for one cell. It then reads boardImage, probing
 * edges, grid and ink or matching the whole layout, and sometimes compares it with what is on
 * screen.
 */
#include "form_fixture.h"
#include "layout_expectation.h"
#include "pixels.h"
#include "window_style.h"

namespace {

struct EdgePixel
{
    QPoint at;
    bool black;
};

class DrawingTest : public FormTest
{
protected:
    // Reads the form's board image, not the screen; onScreen is used where the two must agree.
    QRgb pixel(QPoint at) const { return form->boardImage().pixel(at); }
};

// A board with every kind of cell: empty with flags off, on (1 and 300),
// and placed digits, in cells whose column and row differ.
TEST_F(DrawingTest, EveryPixelFollowsTheLayout)
{
    Board[2][7].Value = 7;
    Board[2][7].Candidates[4] = 1; // hidden under the digit
    Board[8][0].Value = 1;
    Board[4][4].Candidates[5] = 1;
    Board[4][4].Candidates[9] = 300;
    for (int k = 1; k <= DigitCount; ++k)
        Board[0][8].Candidates[k] = 1;
    click("Button1");
    // The face colour is the expected background, and an empty string means every pixel matched.
    EXPECT_EQ(layoutMismatches(form->boardImage(), Board, buttonFaceColor().rgb()), "");
}

// Edges of cells (0, 0), (2, 2) and (8, 8), probed away from the candidates' text.
TEST_F(DrawingTest, ThickAndThinEdgesOnTheirPixels)
{
    click("Button1");
    // Worked from the probes: a thick edge is two pixels at the board's edge (0 and 1) and three
    // between boxes (179 to 181 after cell (2, 2)). A thin edge is one pixel (60, 120), and the
    // pixels on each side must stay clear.
    const EdgePixel probes[] = {
        // (0, 0): thick top and left, thin bottom and right.
        { { 30, 0 }, true },
        { { 30, 1 }, true },
        { { 30, 2 }, false },
        { { 0, 30 }, true },
        { { 1, 30 }, true },
        { { 2, 30 }, false },
        { { 5, 59 }, false },
        { { 5, 60 }, true },
        { { 5, 61 }, false },
        { { 59, 3 }, false },
        { { 60, 3 }, true },
        { { 61, 3 }, false },
        // (2, 2): thin top and left, thick bottom and right.
        { { 125, 119 }, false },
        { { 125, 120 }, true },
        { { 125, 121 }, false },
        { { 119, 125 }, false },
        { { 120, 125 }, true },
        { { 121, 125 }, false },
        { { 125, 178 }, false },
        { { 125, 179 }, true },
        { { 125, 180 }, true },
        { { 125, 181 }, true },
        { { 125, 182 }, false },
        { { 178, 125 }, false },
        { { 179, 125 }, true },
        { { 180, 125 }, true },
        { { 181, 125 }, true },
        { { 182, 125 }, false },
        // (8, 8): thick bottom and right, out to the image's last pixel.
        { { 485, 538 }, false },
        { { 485, 539 }, true },
        { { 485, 541 }, true },
        { { 538, 485 }, false },
        { { 539, 485 }, true },
        { { 541, 485 }, true },
        { { 541, 541 }, true },
    };
    for (const EdgePixel &probe : probes)
        EXPECT_EQ(isBlack(pixel(probe.at)), probe.black)
            << "pixel (" << probe.at.x() << ", " << probe.at.y() << ")";
}

TEST_F(DrawingTest, YellowGridInsideAnEmptyCell)
{
    click("Button1");
    // Offsets 20 and 40 from the cell origin are the yellow lines that split an empty cell into
    // thirds; 19 must not be yellow.
    const QPoint o = cellOrigin(4, 4);
    for (QPoint at : { QPoint(3, 20), QPoint(3, 40), QPoint(20, 3), QPoint(40, 3) })
        EXPECT_TRUE(isYellow(pixel(o + at))) << at.x() << ", " << at.y();
    EXPECT_FALSE(isYellow(pixel(o + QPoint(3, 19))));
    EXPECT_FALSE(isYellow(pixel(o + QPoint(19, 3))));
}

TEST_F(DrawingTest, CandidateBlackWhenOnYellowWhenOff)
{
    Board[4][4].Candidates[5] = 1;
    Board[4][4].Candidates[9] = 300; // any number but 0 is on
    click("Button1");
    const QImage &image = form->boardImage();
    const QPoint o = cellOrigin(4, 4);
    for (int k = 1; k <= DigitCount; ++k) {
        const bool on = k == 5 || k == 9;
        // Each candidate's box holds ink of exactly one colour: black when its flag is non-zero,
        // yellow otherwise.
        EXPECT_EQ(hasBlackInk(image, candidateBox(o, k)), on) << "candidate " << k;
        EXPECT_EQ(hasYellowInk(image, candidateBox(o, k)), !on) << "candidate " << k;
    }
}

TEST_F(DrawingTest, PlacedDigitHidesGridAndCandidates)
{
    Board[2][7].Value = 7;
    for (int k = 1; k <= DigitCount; ++k)
        Board[2][7].Candidates[k] = 1;
    click("Button1");
    const QImage &image = form->boardImage();
    const QPoint o = cellOrigin(2, 7);
    // No yellow in the cell's inside, 56 pixels square after a two-pixel inset, while the digit's
    // black sits in its middle.
    EXPECT_FALSE(hasYellowInk(image, QRect(o + QPoint(2, 2), QSize(56, 56))));
    EXPECT_TRUE(hasBlackInk(image, QRect(o + QPoint(20, 10), QSize(30, 45))));
    EXPECT_FALSE(hasBlackInk(image, candidateBox(o, 1)));
    EXPECT_FALSE(hasBlackInk(image, candidateBox(o, 9)));
}

TEST_F(DrawingTest, RedrawingOneCellKeepsItsNeighbours)
{
    click("Button1");
    // pictureMismatches compares the whole image afterwards, so a redraw that spills onto a
    // neighbour or wipes one fails.
    for (auto [col, row] : { std::pair { 2, 2 }, std::pair { 3, 3 }, std::pair { 8, 0 } }) {
        Board[col][row].Value = 4;
        form->DrawCell(col, row, SubCellSize);
    }
    EXPECT_EQ(pictureMismatches(), "");
}

TEST_F(DrawingTest, DrawingSurvivesRepaints)
{
    Board[5][1].Value = 3;
    Board[0][6].Value = 65535; // from a file: wider than its cell
    click("Button1");
    form->repaint();
    EXPECT_EQ(onScreen(), form->boardImage());
    form->hide();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(onScreen(), form->boardImage());
}

TEST_F(DrawingTest, WideNumberIsRepaintedWhole)
{
    Board[0][6].Value = 65535;
    form->DrawCell(0, 6, SubCellSize); // repaints only what it drew
    // Runs pending events so the screen is up to date before it is read.
    QApplication::processEvents();
    const QImage screen = onScreen();
    // A region inside the next column's cell: 65535 spills past its own cell, so the image must
    // have ink there and the screen must match it.
    const QRect beyondTheCell(cellOrigin(1, 6) + QPoint(2, 10), QSize(60, 40));
    EXPECT_TRUE(hasBlackInk(form->boardImage(), beyondTheCell));
    EXPECT_EQ(screen.copy(beyondTheCell), form->boardImage().copy(beyondTheCell));
}

} // namespace
