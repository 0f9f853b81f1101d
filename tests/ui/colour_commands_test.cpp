// The colours reached through the window: the keys, the context menu's
// Colour submenu, a press with Ctrl and Alt held, and SAVE, whose file holds
// no colour; the screen reader names them.
#include "accessibility_fixture.h"
#include "board_file.h"
#include "form_fixture.h"
#include "temp_dir.h"

#include <QMenu>

namespace {

constexpr Qt::KeyboardModifiers CtrlAlt = Qt::ControlModifier | Qt::AltModifier;

// The board drawn and the keys on it; a 6 placed at (5, 1), marks on at (2, 7).
class ColourCommands : public FormTest
{
protected:
    ColourCommands()
    {
        Board[5][1].Value = 6;
        Board[2][7].Candidates[4] = 1;
        click("Button1");
        form->setFocus();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(form.get(), Qt::Key(key), modifiers);
    }
    const CellColours &at(int col, int row) const { return form->game().coloursAt(col, row); }
    // Opens the context menu with the Menu key and returns its Colour submenu. If there is none,
    // it records a failure and returns nullptr, so the caller's ASSERT can stop the test.
    QMenu *colourMenu()
    {
        menuOpenedBy([&] { key(Qt::Key_Menu); });
        const auto *menu = form->findChild<QMenu *>(QStringLiteral("ContextMenu"));
        for (QAction *entry : menu ? menu->actions() : QList<QAction *>())
            if (entry->text() == "Colour" && entry->menu())
                return entry->menu();
        ADD_FAILURE() << "no Colour submenu";
        return nullptr;
    }
};

TEST_F(ColourCommands, TheMenusColourSubmenuNamesEachColourWithItsKey)
{
    QMenu *menu = colourMenu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction *entry : menu->actions())
        entries << entry->text() + "\t" + entry->shortcut().toString();
    EXPECT_EQ(entries,
        (QStringList { "Red\tCtrl+Alt+1", "Pink\tCtrl+Alt+2", "Blue\tCtrl+Alt+3",
            "Sky blue\tCtrl+Alt+4", "Green\tCtrl+Alt+5", "Mint\tCtrl+Alt+6", "Violet\tCtrl+Alt+7",
            "Lavender\tCtrl+Alt+8", "Clear colour\tCtrl+Alt+0", "Clear all colours\tCtrl+Alt+X" }));
    menu->actions()[6]->trigger(); // Violet, on the cursor's cell
    // The menu numbers the colours from 1 in list order, so the seventh entry, Violet, is colour
    // 7. Triggering it also makes 7 the pen.
    EXPECT_EQ(at(0, 0).cell, 7);
    EXPECT_EQ(form->game().pen(), 7);
    key(Qt::Key_Right);
    // (1, 0) is painted first so that Clear colour has something to remove, while (0, 0) keeps its
    // colour.
    key(Qt::Key_7, CtrlAlt);
    colourMenu()->actions()[8]->trigger(); // Clear colour, on (1, 0)
    EXPECT_EQ(at(1, 0), CellColours {});
    EXPECT_EQ(at(0, 0).cell, 7);
    colourMenu()->actions()[9]->trigger(); // Clear all colours
    EXPECT_EQ(at(0, 0), CellColours {});
}

TEST_F(ColourCommands, KeysPaintTheCursorsCellAndItsMarks)
{
    key(Qt::Key_2, CtrlAlt);
    EXPECT_TRUE(form->game().cursorShown());
    EXPECT_EQ(at(0, 0).cell, 2);
    // F7 colours the next digit's mark with the pen, 2, and F8 with its paired colour, 1. The
    // pairs seen in these tests are 1 and 2, 3 and 4, and 5 and 6.
    key(Qt::Key_F7);
    key(Qt::Key_4, Qt::KeypadModifier);
    key(Qt::Key_F8);
    key(Qt::Key_9);
    EXPECT_EQ(at(0, 0).candidate(4), 2);
    EXPECT_EQ(at(0, 0).candidate(9), 1);
    EXPECT_TRUE(boardIs([] {
        TBoard board {};
        board[5][1].Value = 6;
        board[2][7].Candidates[4] = 1;
        return board;
    }()))
        << "nothing placed, no mark flipped";
    key(Qt::Key_9);
    EXPECT_EQ(Board[0][0].Value, 9) << "only the key after F8 is the mark's digit";
    // The two undos take back the placed 9 and then the F8 colouring; the earlier F7 colouring
    // stays.
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(at(0, 0).candidate(9), 0);
    EXPECT_EQ(at(0, 0).candidate(4), 2);
}

struct ColourPressCase
{
    const char *name;
    Qt::MouseButton button;
    QPoint at;
    CellPosition cell;
    int digit; // 0: the cell's own colour
    // This is the colour number expected on the cell or mark after the press.
    int colour;
};

class ColourPress : public ColourCommands, public ::testing::WithParamInterface<ColourPressCase>
{ };

// The pen at 3, blue; its opposite 4, sky blue. The press echoes nothing and edits nothing.
TEST_P(ColourPress, PaintsWhatItLandsOn)
{
    key(Qt::Key_3, CtrlAlt);
    key(Qt::Key_3, CtrlAlt);
    const TBoard before = Board;
    const ColourPressCase &p = GetParam();
    // A left press on a mark uses the pen and a right press uses its paired colour, whether or not
    // the mark is on. A press on a placed digit colours the cell instead.
    press(p.button, p.at, CtrlAlt);
    const CellColours &painted = at(p.cell.col, p.cell.row);
    EXPECT_EQ(p.digit == 0 ? painted.cell : painted.candidate(p.digit), p.colour);
    EXPECT_TRUE(boardIs(before));
    // Edit1 keeps its starting text, so a press with Ctrl and Alt writes no echo.
    EXPECT_EQ(edit1(), "Edit1");
    closeMenu();
}

INSTANTIATE_TEST_SUITE_P(Presses, ColourPress,
    ::testing::Values(ColourPressCase { "LeftOnAMark", Qt::LeftButton,
                          cellOrigin(2, 7) + QPoint(5, 25), { 2, 7 }, 4, 3 },
        ColourPressCase { "RightOnAMarkThatIsOff", Qt::RightButton,
            cellOrigin(2, 7) + QPoint(45, 45), { 2, 7 }, 9, 4 },
        ColourPressCase {
            "OnADigitTheCell", Qt::LeftButton, cellOrigin(5, 1) + QPoint(30, 30), { 5, 1 }, 0, 3 }),
    [](const auto &info) { return info.param.name; });

TEST_F(ColourCommands, AMiddlePressWithCtrlAndAltEchoesAsEver)
{
    press(Qt::MiddleButton, cellOrigin(2, 7) + QPoint(5, 25), CtrlAlt);
    // The middle button does not paint with Ctrl and Alt held. It echoes the column, row and mark
    // digit and colours nothing.
    EXPECT_EQ(edit1(), "2 7 4 ");
    EXPECT_EQ(at(2, 7), CellColours {});
}

// SAVE writes the board file byte for byte as without colours.
TEST_F(ColourCommands, SaveWritesNoColour)
{
    TempDir dir;
    saveDialog->answer = QString::fromStdString(dir.file("plain.txt"));
    // This first save, made before any colour is applied, gives the reference bytes.
    click("Button3");
    key(Qt::Key_5, CtrlAlt);
    press(Qt::LeftButton, cellOrigin(2, 7) + QPoint(5, 25), CtrlAlt);
    ASSERT_TRUE(at(2, 7).any());
    saveDialog->answer = QString::fromStdString(dir.file("painted.txt"));
    click("Button3");
    EXPECT_EQ(readBytes(dir.file("painted.txt")), readBytes(dir.file("plain.txt")));
    EXPECT_EQ(readBytes(dir.file("painted.txt")), formatBoardFile(Board));
}

using ColourAccessibility = AccessibilityTest;

TEST_F(ColourAccessibility, TheReaderNamesTheColoursAndHearsEachPainting)
{
    Board[2][7].Value = 5;
    listen();
    type(Qt::Key_5, CtrlAlt); // (0, 0), empty
    // Announcements name the row first and count from 1, so (0, 0) is row 1, column 1.
    EXPECT_EQ(newsTold(), std::vector<QString> { "row 1, column 1: empty, colour green" });
    EXPECT_EQ(cell(0, 0)->text(QAccessible::Description), "colour green");
    type(Qt::Key_F8);
    EXPECT_EQ(newsTold(), std::vector<QString> { "Colour a pencil mark: press its digit" });
    type(Qt::Key_3);
    EXPECT_EQ(newsTold(),
        std::vector<QString> { "row 1, column 1: empty, colour green, pencil mark 3 in mint" });
    type(Qt::Key_5, Qt::ControlModifier); // highlight 5: the placed 5 at (2, 7)
    press(Qt::LeftButton, squareOf(2, 7, 1), CtrlAlt);
    // (2, 7) is announced as row 8, column 3, and its description adds the highlight set by
    // Ctrl+5.
    EXPECT_EQ(newsTold(), std::vector<QString> { "row 8, column 3: 5, colour green" });
    EXPECT_EQ(cell(2, 7)->text(QAccessible::Description), "highlighted 5, colour green");
    type(Qt::Key_X, CtrlAlt);
    EXPECT_EQ(newsTold(), std::vector<QString> { "colours cleared" });
    EXPECT_EQ(cell(0, 0)->text(QAccessible::Description), "");
    type(Qt::Key_Z, Qt::ControlModifier);
    // The undo brings back the colours of the two painted cells, (0, 0) and (2, 7), hence the
    // count of 2.
    EXPECT_EQ(newsTold(), std::vector<QString> { "undone, 2 cells changed" });
}

// A digit hides the cell's marks, and their colours with them.
TEST_F(ColourAccessibility, AMarksColourIsNamedWhileTheMarksShow)
{
    type(Qt::Key_F7);
    type(Qt::Key_2);
    // The fresh fixture's pen is red, so F7 followed by 2 paints mark 2 red.
    EXPECT_EQ(cell(0, 0)->text(QAccessible::Description), "pencil mark 2 in red");
    // Only the key right after F7 picks a mark, so this 8 places a digit, which hides the marks
    // and their colours.
    type(Qt::Key_8);
    EXPECT_EQ(cell(0, 0)->text(QAccessible::Description), "");
    EXPECT_EQ(nameOf(0, 0), "row 1, column 1: 8");
}

} // namespace
