#pragma once

#include "changed_cells.h"

#include <optional>
#include <string>

// What a command did to many cells at once, for the one sentence a screen
// reader says of it in place of a name for each cell.
enum class BoardChange {
    Cleared,
    PencilMarksFilled,
    Loaded,
    Pasted,
    NewPuzzle,
    Undone,
    Redone,
    ColoursCleared,
};

// What a command did, for the window to show it.
struct Outcome
{
    ChangedCells changed; // the cells whose contents changed, as the screen reader is told
    ChangedCells
        redraw; // the cells to draw again: the changed ones and any the cursor left or entered
    bool wholeBoard = false; // draw every cell again instead
    bool showBoard = false; // the command acts on a board the user can see: draw it if it is not
    bool cursorMoved = false; // the cursor moved or appeared
    std::optional<std::string> echo; // what the box under LOAD shows of a press
    std::optional<BoardChange> named; // the command's name for its change, if it has one
    std::optional<CellPosition> givenKept; // a given an edit left as it was: the window says why

    // Another outcome that follows this one.
    void add(Outcome next);
};
