// The board on a scaled screen. These cases run once in the plain suite and
// again under each QT_SCALE_FACTOR the build lists (tests/ui/CMakeLists.txt).
#include "form_fixture.h"
#include "highlight_faces.h"
#include "layout_expectation.h"
#include "pixels.h"
#include "window_style.h"

#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace {

// The ratio this run was started with.
double requestedRatio()
{
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    return factor.isEmpty() ? 1.0 : factor.toDouble();
}

class ScaledDrawing : public FormTest
{
protected:
    ScaledDrawing()
    {
        // A board with every kind of cell, in cells whose column and row differ.
        Board[2][7].Value = 7;
        Board[8][0].Value = 1;
        Board[4][4].Candidates[5] = 1;
        Board[4][4].Candidates[9] = 300;
        for (int k = 1; k <= DigitCount; ++k)
            Board[0][8].Candidates[k] = 1;
    }

    // A press at a point of the window given to a fraction of a logical pixel.
    void pressAt(Qt::MouseButton button, QPointF at) const
    {
        QMouseEvent event(
            QEvent::MouseButtonPress, at, form->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &event);
    }
};

TEST_F(ScaledDrawing, TheRetainedPictureHasTheScreensPixels)
{
    EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), requestedRatio());
    EXPECT_DOUBLE_EQ(form->boardImage().devicePixelRatio(), requestedRatio());
}

TEST_F(ScaledDrawing, EveryPixelFollowsTheLayout)
{
    click("Button1");
    EXPECT_EQ(layoutMismatches(form->boardImage(), Board, buttonFaceColor().rgb()), "");
}

TEST_F(ScaledDrawing, TheWindowShowsThePicturePixelForPixel)
{
    click("Button1");
    QApplication::processEvents();
    const QImage &image = form->boardImage();
    const QImage screen = form->grab(QRect(QPoint(0, 0), image.deviceIndependentSize().toSize()))
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    const QRect common = image.rect() & screen.rect();
    ASSERT_GE(common.width(), image.width() - 1);
    EXPECT_EQ(screen.copy(common), image.copy(common));
}

// Neighbours share their edges, and a cell drawn alone draws them as the
// whole board does, at every scale.
TEST_F(ScaledDrawing, DrawingCellByCellEqualsAWholeRedraw)
{
    click("Button1");
    for (auto [col, row] : { std::pair { 2, 2 }, std::pair { 3, 3 }, std::pair { 8, 0 } }) {
        Board[col][row].Value = 4;
        form->DrawCell(col, row, SubCellSize);
    }
    const QImage cellByCell = form->boardImage().copy();
    form->DrawBoard();
    EXPECT_EQ(cellByCell, form->boardImage());
}

struct ScaledPress
{
    QPointF at; // in logical pixels
    const char *echo; // column, row, square, as at scale 1
};

// Points on and beside every kind of boundary, some between two device pixels.
TEST_F(ScaledDrawing, APressFindsTheSameCellAndSquareAsAtScaleOne)
{
    const ScaledPress presses[] = {
        { { 130, 75 }, "2 1 1 R" },
        { { 179, 119 }, "2 1 9 R" },
        { { 59.9, 10 }, "0 0 3 R" },
        { { 60, 120 }, "1 2 1 R" },
        { { 19.6, 39.4 }, "0 0 4 R" },
        { { 20.2, 40.7 }, "0 0 8 R" },
        { { 539.5, 539.5 }, "8 8 9 R" },
    };
    for (const ScaledPress &press : presses) {
        pressAt(Qt::RightButton, press.at);
        EXPECT_EQ(edit1(), press.echo) << press.at.x() << ", " << press.at.y();
    }
    pressAt(Qt::RightButton, { 540.2, 10 });
    EXPECT_EQ(edit1(), "8 8 9 R") << "a press off the board edits nothing";
}

// The keyboard cursor's cell is the cell drawn on the tint, on a placed
// digit and on nine candidates: it covers no edge and no text, and changes
// no other cell.
TEST_F(ScaledDrawing, TheCursorsCellIsTheCellOnTheTint)
{
    for (int k = 1; k <= DigitCount; ++k)
        Board[0][0].Candidates[k] = 1;
    Board[1][0].Value = 8;
    click("Button1");
    form->setFocus(); // not the button, which would take the arrows for itself
    for (int col : { 1, 0 }) {
        QTest::keyClick(form.get(), col == 1 ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(cursorCell(), QPoint(col, 0));
        EXPECT_EQ(pictureMismatches(), "") << "cursor on column " << col;
    }
}

// A highlighted digit's cells on their tints, the placed 7 and the marks 7
// on at (0, 8), and the cursor's tint over one of them.
TEST_F(ScaledDrawing, AHighlightedDigitsCellsFollowTheLayout)
{
    using highlight_faces::facesOf;
    click("Button1");
    form->setFocus();
    QTest::keyClick(form.get(), Qt::Key_7, Qt::ControlModifier);
    EXPECT_EQ(layoutMismatches(form->boardImage(), Board, facesOf(7)), "");
    QTest::keyClick(form.get(), Qt::Key_Home, Qt::ControlModifier);
    for (int row = 0; row < 8; ++row)
        QTest::keyClick(form.get(), Qt::Key_Down);
    ASSERT_EQ(cursorCell(), QPoint(0, 8));
    EXPECT_EQ(layoutMismatches(form->boardImage(), Board, facesOf(7, QPoint(0, 8))), "");
}

// Offscreen with a plain and a scaled screen side by side (two_screens.json).
using MovedToAnotherScreen = ScaledDrawing;

TEST_F(MovedToAnotherScreen, TheBoardIsDrawnAgainForTheNewScale)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        GTEST_SKIP() << "needs the two screens of two_screens.json";
    Board[6][1].Value = 3; // a cell drawn before the move and no other
    form->DrawCell(6, 1, SubCellSize);
    const double before = form->boardImage().devicePixelRatio();
    QScreen *other = screens[0]->devicePixelRatio() == before ? screens[1] : screens[0];
    form->windowHandle()->setScreen(other);
    form->repaint();
    const QImage &moved = form->boardImage();
    ASSERT_EQ(moved.devicePixelRatio(), other->devicePixelRatio());
    // The one drawn cell is there again, at the new scale; the rest is still blank.
    const int cell = int(std::lround(CellPixels * moved.devicePixelRatio()));
    const QRect three(QPoint(6 * cell, cell), QSize(cell, cell));
    EXPECT_TRUE(hasBlackInk(moved, three.adjusted(cell / 4, cell / 4, -cell / 4, -cell / 4)));
    EXPECT_TRUE(allOneColour(moved, QRect(0, 0, cell * 5, cell * 9), buttonFaceColor().rgb()));
    click("Button1");
    EXPECT_EQ(layoutMismatches(form->boardImage(), Board, buttonFaceColor().rgb()), "");
}

} // namespace
