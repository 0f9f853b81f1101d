#pragma once

#include "board.h"
#include "board_colours.h"
#include "highlight.h"
#include "step_look.h"

// What one cell of the board looks like, decided once by the window, which
// knows the game, and drawn as it says: the drawing takes its face and inks
// from it and decides nothing of its own.
struct CellLook
{
    TCell cell {}; // its digit, or its pencil marks
    bool given = false; // a given of the puzzle dealt, pasted or loaded as text
    bool cursorHere = false; // the keyboard cursor's cell
    HighlightTint tint = HighlightTint::None; // under a highlighted digit
    StepLook step {}; // what a step shown does to it
    CellColours colours {}; // what the user painted it and its pencil marks in
    // On paper and in picture files: on white, only the marks that are on,
    // nothing yellow and no tint.
    bool onPaper = false;
};
