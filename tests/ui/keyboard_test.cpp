/*
 * Drives the window's keyboard as a user would, with the board drawn by Button1 and the focus on
 * the form before each test. Keys go to whichever widget holds the focus, and each test checks the
 * cursor's cell, the board's digits and marks, the Edit1 echo, and where the focus ends up. moveTo
 * is built on type: Ctrl+Home first, then the arrows. The tint count reads the form's board image,
 * so it sees what was painted rather than the game's state.
 */
#include "form_fixture.h"
#include "pixels.h"
#include "window_style.h"

namespace {

// The window with the board drawn and the keyboard on the board.
class KeyboardTest : public FormTest
{
protected:
    KeyboardTest()
    {
        // Clicking Button1 draws the board before any pixel is read, and activating the window
        // before setting the focus lets the first key reach the form.
        click("Button1");
        form->activateWindow();
        form->setFocus();
    }
    // Delivered where the window system delivers keys: to the focused widget.
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        // Falls back to the form when nothing holds the focus, so a click never goes to a null
        // widget.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    void moveTo(int col, int row) const
    {
        // Ctrl+Home first makes the moves count from the top-left whatever came before: moveTo(2,
        // 7) is Ctrl+Home, two Rights and seven Downs.
        type(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < col; ++i)
            type(Qt::Key_Right);
        for (int i = 0; i < row; ++i)
            type(Qt::Key_Down);
    }
    // The pixels of a cell drawn on the cursor's tint.
    int cursorPixelsIn(int col, int row) const
    {
        int count = 0;
        const QRect cell(cellOrigin(col, row), QSize(CellPixels, CellPixels));
        // QRect's right() and bottom() are its last pixels, so both bounds are inclusive and every
        // pixel of the cell is tested against the exact tint.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                count += form->boardImage().pixel(x, y) == cursorFaceColor().rgb();
        return count;
    }
};

TEST_F(KeyboardTest, CursorIsHiddenUntilTheFirstKeyThenMovesFromTheTopLeft)
{
    EXPECT_FALSE(form->game().cursorShown());
    EXPECT_EQ(cursorPixelsIn(0, 0), 0);
    type(Qt::Key_Right); // the first arrow moves it too
    EXPECT_TRUE(form->game().cursorShown());
    EXPECT_EQ(cursorCell(), QPoint(1, 0));
    // Asking for more than 200 tinted pixels means the cell is actually filled with the tint, not
    // just touched by a stray pixel.
    EXPECT_GT(cursorPixelsIn(1, 0), 4 * 50);
    EXPECT_EQ(cursorPixelsIn(0, 0), 0);
    type(Qt::Key_Down);
    type(Qt::Key_Down);
    EXPECT_EQ(cursorCell(), QPoint(1, 2));
    // After two Downs the first tinted cell must be fully repainted.
    EXPECT_EQ(cursorPixelsIn(1, 0), 0) << "the old cursor was not taken away";
}

TEST_F(KeyboardTest, MovesStopAtTheEdgesHomeEndAndCorners)
{
    type(Qt::Key_Left);
    type(Qt::Key_Up);
    EXPECT_EQ(cursorCell(), QPoint(0, 0));
    type(Qt::Key_End);
    EXPECT_EQ(cursorCell(), QPoint(8, 0));
    type(Qt::Key_Right);
    EXPECT_EQ(cursorCell(), QPoint(8, 0));
    type(Qt::Key_Down);
    type(Qt::Key_Home);
    EXPECT_EQ(cursorCell(), QPoint(0, 1));
    type(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(cursorCell(), QPoint(8, 8));
    type(Qt::Key_Down);
    type(Qt::Key_Right);
    EXPECT_EQ(cursorCell(), QPoint(8, 8));
    type(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(cursorCell(), QPoint(0, 0));
    // The cursor's cell on its tint, every other cell as the layout has it.
    EXPECT_EQ(pictureMismatches(), "");
}

TEST_F(KeyboardTest, DigitsPlaceAsARightPressAndShiftOrAltMarkAsALeftPress)
{
    moveTo(2, 7);
    // Mark 4 is set beforehand so Shift+4 visibly clears it; Alt+4 then sets it again, showing
    // that a left press toggles a mark.
    Board[2][7].Candidates[4] = 1;
    type(Qt::Key_5);
    EXPECT_EQ(edit1(), "2 7 5 R");
    EXPECT_EQ(Board[2][7].Value, 5);
    // Board is indexed [col][row], so the mirrored cell must stay empty.
    EXPECT_EQ(Board[7][2].Value, 0);
    type(Qt::Key_6, Qt::KeypadModifier);
    EXPECT_EQ(edit1(), "2 7 6 R");
    EXPECT_EQ(Board[2][7].Value, 6);
    type(Qt::Key_4, Qt::ShiftModifier);
    EXPECT_EQ(edit1(), "2 7 4 L");
    EXPECT_EQ(Board[2][7].Value, 0);
    EXPECT_EQ(Board[2][7].Candidates[4], 0);
    type(Qt::Key_4, Qt::AltModifier);
    EXPECT_EQ(Board[2][7].Candidates[4], 1);
    // Shift+1 arrives as the '!' key, and must still mean digit 1.
    type(Qt::Key_Exclam, Qt::ShiftModifier); // Shift+1 on a US layout
    EXPECT_EQ(edit1(), "2 7 1 L");
    EXPECT_EQ(Board[2][7].Candidates[1], 1);
}

TEST_F(KeyboardTest, DeleteBackspaceAndZeroEmptyTheCellKeepingMarksAndEcho)
{
    moveTo(2, 7);
    for (int key : { Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_0 }) {
        // Each pass restores mark 3 and digit 8, then overwrites Edit1 with "typed", so the check
        // proves the emptying key neither clears marks nor echoes.
        Board[2][7].Candidates[3] = 1;
        type(Qt::Key_8);
        ASSERT_EQ(Board[2][7].Value, 8);
        control<QLineEdit>("Edit1")->setText("typed");
        type(key);
        EXPECT_EQ(Board[2][7].Value, 0) << key;
        EXPECT_EQ(Board[2][7].Candidates[3], 1) << key;
        EXPECT_EQ(edit1(), "typed") << key;
    }
}

TEST_F(KeyboardTest, AnEditBoxKeepsItsKeys)
{
    // A right press on cell (4, 4) gives the board a step to undo, so an unchanged board
    // afterwards shows that the edit box consumed Ctrl+Z.
    press(Qt::RightButton, cellOrigin(4, 4) + QPoint(5, 5)); // a step to undo
    auto *edit = control<QLineEdit>("Edit1");
    edit->setFocus();
    edit->setText("Edit1");
    edit->setCursorPosition(5);
    const TBoard before = Board;
    type(Qt::Key_5);
    EXPECT_EQ(edit->text(), "Edit15");
    type(Qt::Key_Left);
    type(Qt::Key_Delete);
    EXPECT_EQ(edit->text(), "Edit1");
    type(Qt::Key_Z, Qt::ControlModifier); // the edit box's own undo
    type(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_TRUE(boardIs(before));
    EXPECT_FALSE(form->game().cursorShown());
    control<QLineEdit>("Edit2")->setFocus();
    type(Qt::Key_7);
    EXPECT_EQ(edit2(), "Edit27");
    EXPECT_TRUE(boardIs(before));
}

TEST_F(KeyboardTest, KeysReachTheBoardWhileAButtonHasTheFocus)
{
    control<QPushButton>("Button6")->setFocus();
    type(Qt::Key_3);
    EXPECT_EQ(Board[0][0].Value, 3);
    EXPECT_EQ(edit1(), "0 0 3 R");
}

// The first thing every user does: "Kresli", then the arrows and a digit.
TEST_F(KeyboardTest, AfterAClickOnAButtonTheArrowsMoveTheCursor)
{
    click("Button1");
    ASSERT_EQ(QApplication::focusWidget(), control<QWidget>("Button1"));
    type(Qt::Key_Right);
    type(Qt::Key_Down);
    type(Qt::Key_Down);
    type(Qt::Key_5);
    EXPECT_EQ(Board[1][2].Value, 5);
    EXPECT_EQ(edit1(), "1 2 5 R");
    EXPECT_EQ(edit2(), "Edit2");
    EXPECT_EQ(QApplication::focusWidget(), form.get()) << "the keys are the board's now";
}

TEST_F(KeyboardTest, TabAndShiftTabGoRoundTheEightControlsInTheirOrder)
{
    const QStringList order { "Button1", "Button2", "Edit1", "Button3", "Button4", "Button5",
        "Button6", "Edit2" };
    control<QWidget>("Button1")->setFocus();
    // The index wraps with step % order.size(): the eighth Tab lands back on Button1 at index 0.
    for (int step = 1; step <= order.size(); ++step) {
        type(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[step % order.size()]);
    }
    // Shift+Tab walks back from Button1 to Edit2 at index 7, then down to Button1.
    for (int step = order.size() - 1; step >= 0; --step) {
        type(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), order[step]);
    }
    EXPECT_FALSE(form->game().cursorShown());
}

// F6 is the way from the controls to the board without the mouse; Tab
// still goes round the controls only.
TEST_F(KeyboardTest, F6GivesTheKeysToTheBoardFromAnEditBoxOrAButton)
{
    for (const char *control : { "Edit2", "Button4" }) {
        // The board is cleared on each pass so (0, 0) is empty before 7 is typed into it.
        Board = TBoard {};
        this->control<QWidget>(control)->setFocus();
        type(Qt::Key_F6);
        EXPECT_EQ(QApplication::focusWidget(), form.get()) << control;
        EXPECT_TRUE(form->game().cursorShown()) << control;
        EXPECT_EQ(cursorCell(), QPoint(0, 0)) << control;
        EXPECT_EQ(edit2(), "Edit2") << "F6 typed nothing into the box";
        type(Qt::Key_7);
        EXPECT_EQ(Board[0][0].Value, 7) << control;
    }
    // Right puts the cursor on (1, 0), so a later F6 can show it keeps that cell instead of
    // jumping back to (0, 0).
    type(Qt::Key_Right);
    control<QLineEdit>("Edit1")->setFocus();
    type(Qt::Key_F6);
    EXPECT_EQ(cursorCell(), QPoint(1, 0)) << "the cursor stays where it was";
}

} // namespace
