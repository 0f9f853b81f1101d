// Cells and pencil marks painted in colours, as drawn: each painted cell's
// face and each painted mark's square where the layout puts them, every text
// in place and readable, under the cursor, a highlight and a hint's step, on
// a light and a dark theme. These cases run again at a scale of 2
// (tests/ui/CMakeLists.txt).
#include "colour_faces.h"
#include "form_fixture.h"
#include "modal_watch.h"
#include "step_faces.h"

#include <QClipboard>
#include <QPalette>

namespace {

using colour_faces::colourMismatches;
using colour_faces::Over;

// The application's palette, as a theme would set it, for as long as it lives.
class ColourTheme
{
public:
    explicit ColourTheme(bool dark)
        : saved_(QGuiApplication::palette())
    {
        if (!dark)
            return;
        QPalette palette = saved_;
        for (QPalette::ColorRole role : { QPalette::Button, QPalette::Window, QPalette::Base })
            palette.setColor(role, QColor(53, 53, 53));
        for (QPalette::ColorRole role :
            { QPalette::ButtonText, QPalette::WindowText, QPalette::Text })
            palette.setColor(role, Qt::white);
        palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
        QApplication::setPalette(palette);
    }
    ~ColourTheme() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

// A 7 placed at (2, 7); the marks 5 and 9 on at (4, 4), the 3 at (6, 1);
// the board drawn and the keys on it, the window made under the theme.
class ColourDrawing : private ColourTheme,
                      public FormTest,
                      public ::testing::WithParamInterface<bool>
{
protected:
    ColourDrawing()
        : ColourTheme(GetParam())
    {
        Board[2][7].Value = 7;
        Board[4][4].Candidates[5] = 1;
        Board[4][4].Candidates[9] = 1;
        Board[6][1].Candidates[3] = 1;
        click("Button1");
        form->setFocus();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(form.get(), Qt::Key(key), modifiers);
    }
    void cursorTo(int col, int row) const
    {
        key(Qt::Key_Home, Qt::ControlModifier);
        for (int c = 0; c < col; ++c)
            key(Qt::Key_Right);
        for (int r = 0; r < row; ++r)
            key(Qt::Key_Down);
    }
    // The digit's cell in blue, the marks 5 and 9 in blue and sky blue, the
    // empty cell (6, 1) in green with its mark 3 in mint, and the mark 1 of
    // (6, 1), which is off, in green: by the keys, the cursor left on (6, 1).
    void paint() const
    {
        cursorTo(2, 7);
        key(Qt::Key_3, Ctrl | Alt);
        cursorTo(4, 4);
        key(Qt::Key_F7);
        key(Qt::Key_5);
        key(Qt::Key_F8);
        key(Qt::Key_9);
        cursorTo(6, 1);
        key(Qt::Key_5, Ctrl | Alt);
        key(Qt::Key_F8);
        key(Qt::Key_3);
        key(Qt::Key_F7);
        key(Qt::Key_1, Qt::KeypadModifier);
    }
    std::string mismatches(Over over = {}) const
    {
        if (!over.cursor && form->game().cursorShown())
            over.cursor = cursorCell();
        over.givens = givens;
        return colourMismatches(form->boardImage(), form->game().colours(), over);
    }
    static constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
    static constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
};

TEST_P(ColourDrawing, PaintedCellsAndMarksShowTheirColours)
{
    paint();
    const BoardColours &colours = form->game().colours();
    ASSERT_EQ(colours[2][7].cell, 3);
    ASSERT_EQ(colours[4][4].candidate(5), 3);
    ASSERT_EQ(colours[4][4].candidate(9), 4);
    ASSERT_EQ(colours[6][1].cell, 5);
    ASSERT_EQ(colours[6][1].candidate(3), 6);
    ASSERT_EQ(colours[6][1].candidate(1), 5);
    EXPECT_EQ(mismatches(), "");
}

TEST_P(ColourDrawing, TheHighlightAndTheCursorLieOverTheColours)
{
    paint();
    key(Qt::Key_5, Ctrl); // tints (4, 4), whose mark 5 is painted
    EXPECT_EQ(mismatches({ .highlighted = 5 }), "");
    key(Qt::Key_7, Ctrl); // tints the painted 7
    cursorTo(2, 7);
    EXPECT_EQ(mismatches({ .highlighted = 7 }), "");
    cursorTo(4, 4);
    EXPECT_EQ(mismatches({ .highlighted = 7 }), "");
}

TEST_P(ColourDrawing, TheBoardIsAsBeforeOnceTheColoursGo)
{
    cursorTo(6, 1);
    const QImage before = form->boardImage();
    paint();
    EXPECT_NE(form->boardImage(), before);
    key(Qt::Key_X, Ctrl | Alt);
    EXPECT_EQ(form->boardImage(), before);
    key(Qt::Key_Z, Ctrl);
    EXPECT_EQ(mismatches(), "") << "the colours back";
    key(Qt::Key_0, Ctrl | Alt); // the cursor's cell and its marks
    EXPECT_EQ(form->game().coloursAt(6, 1), CellColours {});
    EXPECT_EQ(mismatches(), "");
}

// The marks 5 and 1 of the pattern's cell r2c7 painted red and pink, the struck 7 of
// r2c1 painted red and its 2 pink, a given's cell r1c1 red; the step on top.
TEST_P(ColourDrawing, AHintsStepLiesOnTop)
{
    QGuiApplication::clipboard()->setText(QString::fromLatin1(PointingMarks));
    key(Qt::Key_V, Ctrl);
    givens = given_ink::ofBoard(Board);
    key(Qt::Key_1, Ctrl | Alt); // r1c1, the cursor's
    press(Qt::LeftButton, cellOrigin(6, 1) + QPoint(30, 30), Ctrl | Alt); // r2c7 has no 5
    press(Qt::RightButton, cellOrigin(6, 1) + QPoint(10, 10), Ctrl | Alt);
    press(Qt::LeftButton, cellOrigin(0, 1) + QPoint(10, 50), Ctrl | Alt);
    press(Qt::RightButton, cellOrigin(0, 1) + QPoint(30, 10), Ctrl | Alt);
    const BoardColours &colours = form->game().colours();
    ASSERT_EQ(colours[0][0].cell, 1);
    ASSERT_EQ(colours[6][1].candidate(5), 1);
    ASSERT_EQ(colours[6][1].candidate(1), 2);
    ASSERT_EQ(colours[0][1].candidate(7), 1);
    ASSERT_EQ(colours[0][1].candidate(2), 2);
    key(Qt::Key_Right); // the cursor off the given, onto r1c2
    const step_faces::ShownStep pointing { { QPoint(6, 1), QPoint(8, 1) }, std::nullopt,
        { { QPoint(0, 1), 7 }, { QPoint(2, 1), 7 } }, {}, {} };
    bool seen = false;
    answerModalDialog([&] { key(Qt::Key_H, Ctrl); },
        [&](QWidget *box) {
            seen = true;
            EXPECT_EQ(mismatches({ .step = &pointing }), "");
            box->close();
        });
    EXPECT_TRUE(seen);
    EXPECT_EQ(mismatches(), "") << "the box closed";
}

// The node 9 of r7c8 painted, the struck 9 of r7c1 and its 4 beside it, and
// the pattern's cell r6c2: the nodes' tints and the pattern's face cover them.
TEST_P(ColourDrawing, AChainsNodesCoverPaintedMarks)
{
    QGuiApplication::clipboard()->setText(QString::fromLatin1(XyChainMarks));
    key(Qt::Key_V, Ctrl);
    givens = given_ink::ofBoard(Board);
    press(Qt::LeftButton, cellOrigin(7, 6) + QPoint(50, 50), Ctrl | Alt);
    press(Qt::RightButton, cellOrigin(0, 6) + QPoint(50, 50), Ctrl | Alt);
    press(Qt::LeftButton, cellOrigin(0, 6) + QPoint(10, 30), Ctrl | Alt);
    cursorTo(1, 5);
    key(Qt::Key_7, Ctrl | Alt);
    cursorTo(4, 0); // a given's cell, off the step
    const BoardColours &colours = form->game().colours();
    ASSERT_EQ(colours[7][6].candidate(9), 1);
    ASSERT_EQ(colours[0][6].candidate(9), 2);
    ASSERT_EQ(colours[0][6].candidate(4), 1);
    ASSERT_EQ(colours[1][5].cell, 7);
    const auto at = [](int row, int col) { return QPoint(col - 1, row - 1); };
    const step_faces::ShownStep chain { { at(6, 2), at(6, 8), at(7, 8), at(9, 2) }, std::nullopt,
        { { at(7, 1), 9 }, { at(9, 8), 9 } },
        { { at(7, 8), 7 }, { at(6, 8), 1 }, { at(6, 2), 8 }, { at(9, 2), 9 } },
        { { at(7, 8), 9 }, { at(6, 8), 7 }, { at(6, 2), 1 }, { at(9, 2), 8 } } };
    bool seen = false;
    answerModalDialog([&] { key(Qt::Key_H, Ctrl); },
        [&](QWidget *box) {
            seen = true;
            EXPECT_EQ(mismatches({ .step = &chain }), "");
            box->close();
        });
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Themes, ColourDrawing, ::testing::Values(false, true),
    [](const auto &info) { return info.param ? "Dark" : "Light"; });

} // namespace
