/*
 * Checks the key-to-command mapping one press at a time. Each KeyCase gives a key code and a set
 * of modifiers to keyCommand. The KeyCommand it returns must equal the case's expected one, which
 * is either a command alone or a command with a digit. A key with no binding expects a
 * value-initialised KeyCommand. A second test searches the text from keysHelp for the colour keys'
 * lines.
 */
#include "command_table.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: name labels the test instance, key and modifiers go to keyCommand, and
// command is the expected result.
struct KeyCase
{
    const char *name;
    int key;
    // Qt sets KeypadModifier for keys on the numeric keypad, so a digit arrives both with and
    // without it, and both forms are listed.
    Qt::KeyboardModifiers modifiers;
    KeyCommand command;
};

class KeyCommandTable : public ::testing::TestWithParam<KeyCase>
{ };

TEST_P(KeyCommandTable, MapsKeysToCommands)
{
    // The whole KeyCommand is compared, so the right command with a wrong digit still fails.
    EXPECT_EQ(keyCommand(GetParam().key, GetParam().modifiers), GetParam().command);
}

using C = Command;
// Short names keep each row on one line; combinations such as Ctrl | Shift come from the flag
// type's bitwise or.
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// Worked rows: Shift with Key_Exclam expects Mark 1, because a shifted top-row digit arrives as
// its symbol key, as on a US layout. Ctrl+Alt with 9 expects nothing, because the colours stop at
// 8. The last argument names each instance by its name field, so the names must stay unique.
INSTANTIATE_TEST_SUITE_P(Keys, KeyCommandTable,
    ::testing::Values(KeyCase { "Left", Qt::Key_Left, None, { C::MoveLeft } },
        KeyCase { "Right", Qt::Key_Right, None, { C::MoveRight } },
        KeyCase { "Up", Qt::Key_Up, None, { C::MoveUp } },
        KeyCase { "Down", Qt::Key_Down, None, { C::MoveDown } },
        KeyCase { "Home", Qt::Key_Home, None, { C::RowStart } },
        KeyCase { "End", Qt::Key_End, None, { C::RowEnd } },
        KeyCase { "CtrlHome", Qt::Key_Home, Ctrl, { C::FirstCell } },
        KeyCase { "CtrlEnd", Qt::Key_End, Ctrl, { C::LastCell } },
        KeyCase { "TopRowDigit", Qt::Key_7, None, { C::Place, 7 } },
        KeyCase { "KeypadDigit", Qt::Key_3, Keypad, { C::Place, 3 } },
        KeyCase { "ShiftDigit", Qt::Key_4, Shift, { C::Mark, 4 } },
        KeyCase { "AltDigit", Qt::Key_9, Alt, { C::Mark, 9 } },
        KeyCase { "ShiftedTopRowOne", Qt::Key_Exclam, Shift, { C::Mark, 1 } },
        KeyCase { "ShiftedTopRowNine", Qt::Key_ParenLeft, Shift, { C::Mark, 9 } },
        KeyCase { "ShiftKeypadDigit", Qt::Key_2, Shift | Keypad, { C::Mark, 2 } },
        KeyCase { "Zero", Qt::Key_0, None, { C::Empty } },
        KeyCase { "KeypadZero", Qt::Key_0, Keypad, { C::Empty } },
        KeyCase { "Delete", Qt::Key_Delete, None, { C::Empty } },
        KeyCase { "Backspace", Qt::Key_Backspace, None, { C::Empty } },
        KeyCase { "Undo", Qt::Key_Z, Ctrl, { C::Undo } },
        KeyCase { "RedoShiftZ", Qt::Key_Z, Ctrl | Shift, { C::Redo } },
        KeyCase { "RedoY", Qt::Key_Y, Ctrl, { C::Redo } },
        KeyCase { "Copy", Qt::Key_C, Ctrl, { C::Copy } },
        KeyCase { "CopyPencilMarks", Qt::Key_C, Ctrl | Shift, { C::CopyPencilMarks } },
        KeyCase { "Paste", Qt::Key_V, Ctrl, { C::Paste } },
        KeyCase { "Check", Qt::Key_E, Ctrl, { C::Check } },
        KeyCase { "Hint", Qt::Key_H, Ctrl, { C::Hint } },
        KeyCase { "NewPuzzle", Qt::Key_N, Ctrl, { C::NewPuzzle } },
        KeyCase { "Help", Qt::Key_F1, None, { C::Help } },
        KeyCase { "MenuKey", Qt::Key_Menu, None, { C::Menu } },
        KeyCase { "ToBoard", Qt::Key_F6, None, { C::ToBoard } },
        KeyCase { "ShiftF10", Qt::Key_F10, Shift, { C::Menu } },
        KeyCase { "HighlightCtrlDigit", Qt::Key_5, Ctrl, { C::Highlight, 5 } },
        KeyCase { "HighlightKeypadCtrlDigit", Qt::Key_9, Ctrl | Keypad, { C::Highlight, 9 } },
        KeyCase { "HighlightOffCtrlZero", Qt::Key_0, Ctrl, { C::HighlightOff } },
        KeyCase { "HighlightOffEscape", Qt::Key_Escape, None, { C::HighlightOff } },
        KeyCase { "Print", Qt::Key_P, Ctrl, { C::Print } },
        KeyCase { "ExportPicture", Qt::Key_S, Ctrl | Shift, { C::ExportPicture } },
        KeyCase { "ColourCtrlAltDigit", Qt::Key_3, Ctrl | Alt, { C::Colour, 3 } },
        KeyCase { "ColourKeypadCtrlAltDigit", Qt::Key_8, Ctrl | Alt | Keypad, { C::Colour, 8 } },
        KeyCase { "CtrlAltNineIsNoColour", Qt::Key_9, Ctrl | Alt, {} },
        KeyCase { "ColourMarkF7", Qt::Key_F7, None, { C::ColourMark } },
        KeyCase { "ColourMarkOppositeF8", Qt::Key_F8, None, { C::ColourMarkOpposite } },
        KeyCase { "ClearColourCtrlAltZero", Qt::Key_0, Ctrl | Alt, { C::ClearColour } },
        KeyCase { "ClearAllColoursCtrlAltX", Qt::Key_X, Ctrl | Alt, { C::ClearAllColours } },
        KeyCase { "CtrlShiftDigitIsNothing", Qt::Key_5, Ctrl | Shift, {} },
        KeyCase { "LetterIsNothing", Qt::Key_A, None, {} },
        KeyCase { "ShiftArrowIsNothing", Qt::Key_Left, Shift, {} },
        KeyCase { "CtrlAltZIsNothing", Qt::Key_Z, Ctrl | Alt, {} }),
    [](const auto &info) { return info.param.name; });

// The help names the colours' keys and the press that paints.
TEST(KeysHelp, NamesTheColourKeysAndPresses)
{
    // keysHelp is called once, and every check below searches that same text.
    const QString help = keysHelp();
    // Each line must appear as an exact substring, leading spaces and punctuation included, so any
    // rewording of the help breaks this test; the streamed line names the one missing.
    for (const char *line : { "  Ctrl+Alt+1-8: paint the cell in a colour: red, pink;",
             "  F7, then 1-9: paint that pencil mark", "  F8, then 1-9: the same in the pen's",
             "  Ctrl+Alt+0: take the colours off", "  Ctrl+Alt+X: take every colour off" })
        EXPECT_TRUE(help.contains(QString::fromLatin1(line))) << line;
    EXPECT_TRUE(help.contains("Ctrl+Alt and a left press on a mark's square"));
}

} // namespace
