#pragma once

#include <Qt>

// What a key does on the board.
enum class BoardCommand {
    None,
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    RowStart,
    RowEnd,
    FirstCell,
    LastCell,
    Place, // as a right press on the digit's square
    Mark, // as a left press on the digit's square
    Empty, // the digit goes, the pencil marks stay
    Undo,
    Redo,
    Copy,
    CopyPencilMarks,
    Paste,
    Check,
    Hint,
    NewPuzzle,
    Help,
    Menu,
    ToBoard, // the keys go to the board, from an edit box too
};

struct KeyCommand
{
    BoardCommand command = BoardCommand::None;
    int digit = 0; // for Place and Mark, 1..9

    bool operator==(const KeyCommand &) const = default;
};

// The command of a key with its modifiers. Digits come from the top row and
// the keypad alike; Shift+digit and Alt+digit mark, since on some layouts
// Shift turns the top row into other characters.
KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers);
