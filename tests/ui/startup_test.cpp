/*
 * Checks the window as it first opens: its caption, name, position, size and background colour,
 * and the class, text and geometry of each control in the Controls table. The table's order is
 * also the tab order, and Tab must walk it and wrap round. The board square must be a single
 * background colour both in boardImage and on screen, and the window font must be 11-pixel normal
 * upright MS Sans Serif.
 */
#include "form_fixture.h"
#include "pixels.h"
#include "window_style.h"

#include <QApplication>

namespace {

struct ControlCase
{
    const char *name;
    const char *kind;
    const char *text;
    QRect geometry;
};

// Rows are in tab order, not screen order: Edit1, the third stop, sits at the bottom, below SAVE
// and LOAD.
const ControlCase Controls[] = {
    { "Button1", "QPushButton", "Kresli", QRect(592, 24, 75, 25) },
    { "Button2", "QPushButton", "Clear", QRect(592, 64, 75, 25) },
    { "Edit1", "QLineEdit", "Edit1", QRect(592, 480, 73, 21) },
    { "Button3", "QPushButton", "SAVE", QRect(592, 400, 75, 25) },
    { "Button4", "QPushButton", "LOAD", QRect(592, 440, 75, 25) },
    { "Button5", "QPushButton", "Moznosti", QRect(592, 104, 75, 25) },
    { "Button6", "QPushButton", "Kontrola", QRect(592, 144, 75, 25) },
    { "Edit2", "QLineEdit", "Edit2", QRect(592, 184, 73, 21) },
};

// Handles only push buttons and line edits, which are the only two kinds the table holds.
QString textOf(QWidget *control)
{
    if (auto *button = qobject_cast<QPushButton *>(control))
        return button->text();
    return qobject_cast<QLineEdit *>(control)->text();
}

TEST_F(FormTest, WindowCaptionPlaceAndSize)
{
    EXPECT_EQ(form->windowTitle(), "Form1");
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(form->pos(), QPoint(239, 158));
    EXPECT_EQ(form->size(), QSize(697, 580));
    // The square board at the top left must fit inside the window.
    EXPECT_TRUE(form->rect().contains(QRect(0, 0, BoardPixels, BoardPixels)));
    EXPECT_EQ(form->palette().color(QPalette::Window), buttonFaceColor());
}

TEST_F(FormTest, ControlsWithTheirKindsTextsAndPlaces)
{
    for (const ControlCase &c : Controls) {
        QWidget *widget = control<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), c.kind) << c.name;
        EXPECT_EQ(textOf(widget), c.text) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        EXPECT_TRUE(form->rect().contains(widget->geometry())) << c.name;
    }
}

// Tab moves through the controls in the table's order and wraps round;
// the board, which takes the keys on a press, is not one of its stops.
TEST_F(FormTest, TabOrderFollowsTheTable)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    control<QWidget>(Controls[0].name)->setFocus();
    // Runs once per control. i % size wraps round: with eight controls, the eighth Tab must land
    // back on Button1.
    for (std::size_t i = 1; i <= std::size(Controls); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const char *expected = Controls[i % std::size(Controls)].name;
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), expected)
            << "after " << Controls[i - 1].name;
    }
}

TEST_F(FormTest, BoardAreaBlankAtStart)
{
    const QRgb background = buttonFaceColor().rgb();
    const QRect board(0, 0, BoardImagePixels, BoardImagePixels);
    EXPECT_TRUE(allOneColour(form->boardImage(), board, background));
    EXPECT_TRUE(allOneColour(onScreen(), board, background));
}

TEST(windowFont, SansSerifAtElevenPixels)
{
    const QFont font = windowFont();
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(font.families().value(0), "MS Sans Serif");
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
}

} // namespace
