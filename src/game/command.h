#pragma once

// Everything a user can ask of the game beyond the buttons and presses: each
// is bound to keys and perhaps a menu entry by the window's command table.
enum class Command {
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
    Nudge, // the technique and where to look, before the hint
    SolutionPath, // every step from here to the end, in a window of its own
    NewPuzzle,
    Help,
    Menu,
    ToBoard, // the keys go to the board, from an edit box too
    Highlight, // the digit, or none when it is the one highlighted
    HighlightOff,
    Print,
    ExportPicture,
    StrikeFromPeers, // turns on or off the striking of a placed digit from its peers' marks
    Colour, // the cursor's cell in that colour, 1..8, or in none when it has it; the pen's colour
    ColourMark, // the next digit's pencil mark of the cursor's cell in the pen's colour
    ColourMarkOpposite, // the same in the opposite of the pen's colour
    ClearColour, // the cursor's cell and its pencil marks without colours
    ClearAllColours,
    EveryStep, // the window of every step available now
    Practise, // a puzzle at a technique's step: the technique's row + 1, or 0 to choose one
};
