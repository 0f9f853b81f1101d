// A highlighted digit as drawn: each cell on the face the rules of the look
// give it, every line and text where the layout puts them, on light and dark
// themes, under the cursor, after an undo and a paste.
#include "accessibility_fixture.h"
#include "form_fixture.h"
#include "highlight_faces.h"
#include "layout_expectation.h"
#include "modal_watch.h"
#include "window_style.h"

#include <QClipboard>
#include <QPalette>

#include <cmath>

namespace {

using highlight_faces::facesOf;

// WCAG 2's contrast ratio against black, worked out here on its own.
double contrastWithBlack(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
        + 0.0722 * linear(qBlue(colour));
    return (luminance + 0.05) / 0.05;
}

// The application's palette for as long as it lives.
class ThemePalette
{
public:
    explicit ThemePalette(const QPalette &palette)
        : saved_(QGuiApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~ThemePalette() { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

// A 5 placed at (2, 7) and a 3 at (0, 8), which hides a mark 5; the marks 5
// and 9 on at (4, 4), the 3 at (6, 1); the board drawn and the keys on it.
class HighlightTest : public FormTest
{
protected:
    HighlightTest()
    {
        Board[2][7].Value = 5;
        Board[0][8].Value = 3;
        Board[0][8].Candidates[5] = 1;
        Board[4][4].Candidates[5] = 1;
        Board[4][4].Candidates[9] = 1;
        Board[6][1].Candidates[3] = 1;
        click("Button1");
        form->setFocus();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(form.get(), key, modifiers);
    }
    std::string mismatches(const CellFaces &faces) const { return mismatchesOn(faces); }
};

TEST_F(HighlightTest, CtrlDigitTintsWhereItIsPlacedAndWhereItsMarkIsOn)
{
    key(Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(form->game().highlighted(), 5);
    EXPECT_NE(facesOf(5)(2, 7), boardFaceColor().rgb());
    EXPECT_EQ(mismatches(facesOf(5)), "");
    key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(mismatches(facesOf(3)), "");
}

struct OffCase
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class HighlightOff : public HighlightTest, public ::testing::WithParamInterface<OffCase>
{ };

TEST_P(HighlightOff, TurnsItOffAndTheBoardIsAsBefore)
{
    const QImage before = form->boardImage();
    key(Qt::Key_5, Qt::ControlModifier);
    key(GetParam().key, GetParam().modifiers);
    EXPECT_EQ(form->game().highlighted(), 0);
    EXPECT_EQ(form->boardImage(), before);
    EXPECT_EQ(mismatches(facesOf(0)), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, HighlightOff,
    ::testing::Values(OffCase { "TheSameKey", Qt::Key_5, Qt::ControlModifier },
        OffCase { "CtrlZero", Qt::Key_0, Qt::ControlModifier },
        OffCase { "Escape", Qt::Key_Escape, Qt::NoModifier }),
    [](const auto &info) { return info.param.name; });

// The cursor's tint lies over the highlight's, on a placed digit and on marks.
TEST_F(HighlightTest, TheCursorShowsOnTopAndTextStaysReadable)
{
    key(Qt::Key_5, Qt::ControlModifier);
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    for (int row = 0; row < 7; ++row)
        key(Qt::Key_Down);
    ASSERT_EQ(cursorCell(), QPoint(2, 7));
    EXPECT_EQ(mismatches(facesOf(5, QPoint(2, 7))), "");
    const QRgb digitFace = facesOf(5)(2, 7);
    const QRgb cursorOnDigit = facesOf(5, QPoint(2, 7))(2, 7);
    EXPECT_NE(cursorOnDigit, digitFace);
    EXPECT_NE(cursorOnDigit, cursorFaceColor().rgb());
    EXPECT_GE(contrastWithBlack(cursorOnDigit), 4.5);
    for (int move = 0; move < 2; ++move)
        key(Qt::Key_Right);
    for (int move = 0; move < 3; ++move)
        key(Qt::Key_Up);
    ASSERT_EQ(cursorCell(), QPoint(4, 4));
    EXPECT_EQ(mismatches(facesOf(5, QPoint(4, 4))), "");
}

TEST_F(HighlightTest, FollowsAPressAndItsUndo)
{
    key(Qt::Key_5, Qt::ControlModifier);
    press(Qt::RightButton, cellOrigin(6, 1) + QPoint(30, 30)); // square 5: place a 5
    ASSERT_EQ(Board[6][1].Value, 5);
    EXPECT_EQ(mismatches(facesOf(5)), "");
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Board[6][1].Value, 0);
    EXPECT_EQ(mismatches(facesOf(5)), "");
}

TEST_F(HighlightTest, FollowsAPaste)
{
    key(Qt::Key_5, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(Puzzle);
    key(Qt::Key_V, Qt::ControlModifier);
    givens = given_ink::ofPuzzle(Puzzle);
    ASSERT_EQ(Board[0][0].Value, 5);
    EXPECT_EQ(mismatches(facesOf(5)), "");
    click("Button5"); // Moznosti: marks on where a 5 is still possible
    EXPECT_EQ(mismatches(facesOf(5)), "");
}

// A hint applied places its digit and brings the cursor to it, over the highlight.
TEST_F(HighlightTest, FollowsAnAppliedHintWithTheCursorOnItsCell)
{
    QGuiApplication::clipboard()->setText(Puzzle);
    key(Qt::Key_V, Qt::ControlModifier);
    givens = given_ink::ofPuzzle(Puzzle);
    key(Qt::Key_5, Qt::ControlModifier);
    const TBoard before = Board;
    answerModalDialog([&] { key(Qt::Key_H, Qt::ControlModifier); },
        [](QWidget *dialog) {
            for (QAbstractButton *button : qobject_cast<QMessageBox *>(dialog)->buttons())
                if (button->text() == "&Apply")
                    button->click();
        });
    ASSERT_FALSE(boardIs(before));
    const QPoint at = cursorCell();
    EXPECT_EQ(mismatches(facesOf(5, at)), "");
    const int placed = Board[at.x()][at.y()].Value;
    ASSERT_NE(placed, 0);
    key(Qt::Key(Qt::Key_0 + placed), Qt::ControlModifier);
    EXPECT_EQ(mismatches(facesOf(placed, at)), "");
}

using HighlightAccessibility = AccessibilityTest;

TEST_F(HighlightAccessibility, TheScreenReaderFindsItInTheTintedCellsDescriptions)
{
    Board[2][7].Value = 5;
    Board[4][4].Candidates[5] = 1;
    Board[6][1].Candidates[3] = 1;
    QTest::keyClick(form.get(), Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(cell(2, 7)->text(QAccessible::Description), "highlighted 5");
    EXPECT_EQ(cell(4, 4)->text(QAccessible::Description), "highlighted 5");
    EXPECT_EQ(cell(6, 1)->text(QAccessible::Description), ""); // no mark 5: not tinted
    QTest::keyClick(form.get(), Qt::Key_Escape);
    EXPECT_EQ(cell(2, 7)->text(QAccessible::Description), "");
}

const QColor DarkFace(53, 53, 53);

QPalette darkTheme(QColor highlight)
{
    QPalette palette = QGuiApplication::palette();
    for (QPalette::ColorRole role : { QPalette::Button, QPalette::Window, QPalette::Base })
        palette.setColor(role, DarkFace);
    for (QPalette::ColorRole role : { QPalette::ButtonText, QPalette::WindowText, QPalette::Text })
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Highlight, highlight);
    return palette;
}

// The window made and shown under a dark theme; the theme goes after it.
class DarkHighlightTest : private ThemePalette, public HighlightTest
{
protected:
    DarkHighlightTest()
        : ThemePalette(darkTheme(QColor(42, 130, 218)))
    { }
};

TEST_F(DarkHighlightTest, TintsTheLightStandInAndEveryTextStaysWhereItIs)
{
    key(Qt::Key_5, Qt::ControlModifier);
    EXPECT_NE(boardFaceColor(), DarkFace);
    EXPECT_EQ(mismatches(facesOf(5)), "");
    EXPECT_GE(contrastWithBlack(facesOf(5)(2, 7)), 4.5);
}

class HighlightContrast : public ::testing::TestWithParam<QColor>
{ };

// Whatever the theme's highlight colour, black on every tinted face keeps
// 4.5:1, and each face lies between the board's face and that colour (the
// cursor's between that face and the colour's opposite hue).
TEST_P(HighlightContrast, EveryTintKeepsBlackReadable)
{
    const ThemePalette theme(darkTheme(GetParam()));
    const QColor face = boardFaceColor();
    for (HighlightTint tint : { HighlightTint::Mark, HighlightTint::Digit })
        for (bool cursorHere : { false, true }) {
            const QColor tinted = cellFaceColor(tint, cursorHere);
            EXPECT_GE(contrastWithBlack(tinted.rgb()), 4.5) << tinted.name().toStdString();
            const auto between = [](int value, int a, int b) {
                return value >= std::min(a, b) && value <= std::max(a, b);
            };
            // The cursor's goes on from the highlighted face towards the opposite hue.
            const QColor from = cursorHere ? cellFaceColor(tint, false) : face;
            const QColor to
                = cursorHere ? QColor(highlight_faces::highlightTurned(180)) : GetParam();
            EXPECT_TRUE(between(tinted.red(), from.red(), to.red())
                && between(tinted.green(), from.green(), to.green())
                && between(tinted.blue(), from.blue(), to.blue()))
                << tinted.name().toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(Highlights, HighlightContrast,
    ::testing::Values(QColor(42, 130, 218), QColor(48, 140, 198), QColor(0, 0, 128),
        QColor(0, 0, 0), QColor(128, 0, 64), QColor(255, 255, 0)));

} // namespace
