/*
 * Maps a key and its modifiers to a board command, carrying a digit for Place and Mark. keyCommand
 * checks the modifiers in a fixed order. Control, alone or with Shift, goes to controlCommand, and
 * Shift or Alt with a digit marks. Shift+F10 opens the menu, and any other Shift or Alt gives
 * None. Plain digits place, and the other plain keys go to plainCommand.
 */
#include "key_commands.h"

namespace {

// What Shift makes of the top row's 1..9 on a US layout.
int shiftedDigit(int key)
{
    // Entry d-1 is the US character for Shift with digit d; any other key gives 0, meaning no
    // digit.
    static constexpr int Shifted[]
        = { Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign, Qt::Key_Dollar, Qt::Key_Percent,
              Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft };
    for (int d = 1; d <= 9; ++d)
        if (Shifted[d - 1] == key)
            return d;
    return 0;
}

KeyCommand controlCommand(int key, bool shift)
{
    switch (key) {
    case Qt::Key_Z:
        // Ctrl+Shift+Z redoes, as Ctrl+Y does.
        return { shift ? BoardCommand::Redo : BoardCommand::Undo };
    case Qt::Key_Y:
        return { shift ? BoardCommand::None : BoardCommand::Redo };
    case Qt::Key_C:
        // Shift picks pencil-mark copying; the other Control keys give None with Shift.
        return { shift ? BoardCommand::CopyPencilMarks : BoardCommand::Copy };
    case Qt::Key_V:
        return { shift ? BoardCommand::None : BoardCommand::Paste };
    case Qt::Key_E:
        return { shift ? BoardCommand::None : BoardCommand::Check };
    case Qt::Key_H:
        return { shift ? BoardCommand::None : BoardCommand::Hint };
    case Qt::Key_N:
        return { shift ? BoardCommand::None : BoardCommand::NewPuzzle };
    case Qt::Key_Home:
        return { shift ? BoardCommand::None : BoardCommand::FirstCell };
    case Qt::Key_End:
        return { shift ? BoardCommand::None : BoardCommand::LastCell };
    default:
        return {};
    }
}

KeyCommand plainCommand(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return { BoardCommand::MoveLeft };
    case Qt::Key_Right:
        return { BoardCommand::MoveRight };
    case Qt::Key_Up:
        return { BoardCommand::MoveUp };
    case Qt::Key_Down:
        return { BoardCommand::MoveDown };
    case Qt::Key_Home:
        return { BoardCommand::RowStart };
    case Qt::Key_End:
        return { BoardCommand::RowEnd };
    case Qt::Key_0:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return { BoardCommand::Empty };
    case Qt::Key_F1:
        return { BoardCommand::Help };
    case Qt::Key_F6: // the usual key for the next pane
        return { BoardCommand::ToBoard };
    case Qt::Key_Menu:
        return { BoardCommand::Menu };
    default:
        return {};
    }
}

} // namespace

KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers)
{
    // Clearing the keypad flag makes keypad 5 count as a plain 5, so it places a digit instead of
    // falling through to None.
    modifiers &= ~Qt::KeypadModifier; // the keypad's digits are digits
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool digitKey = key >= Qt::Key_1 && key <= Qt::Key_9;
    // Control with Alt, or Meta with any other keys, gives None; only Control, alone or with
    // Shift, reaches controlCommand.
    if (modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::MetaModifier))
        return alt || modifiers.testFlag(Qt::MetaModifier) ? KeyCommand {}
                                                           : controlCommand(key, shift);
    if (digitKey && (shift || alt))
        return { BoardCommand::Mark, key - Qt::Key_0 };
    // When the layout sends '#' for Shift+3, the US table still gives 3.
    if (shift && shiftedDigit(key))
        return { BoardCommand::Mark, shiftedDigit(key) };
    if (shift && key == Qt::Key_F10)
        return { BoardCommand::Menu };
    if (shift || alt)
        return {};
    if (digitKey)
        return { BoardCommand::Place, key - Qt::Key_0 };
    // Key_0 falls outside digitKey and reaches plainCommand, where it empties the cell.
    return plainCommand(key);
}
