#pragma once

#include "game.h"

#include <functional>

class QWidget;

// Check and Hint in message boxes. Each gives what the user's answer did to
// the game: "Go to" (of Check's mistake, and of Hint's, which comes first)
// moves the cursor to the first cell named, "Apply" makes the step.
Outcome checkBoard(QWidget *parent, Game &game);

// Draws what the game changed while a box is open.
using ShowOutcome = std::function<void(const Outcome &)>;

// The step is shown on the board while its box is open, through show; when
// the box closes the board is drawn as before, or as after the step applied.
// The box is not modal (see hint_box.h): these return before it closes.
Outcome showHint(QWidget *parent, Game &game, const ShowOutcome &show);
// The nudge: the technique and where to look, with nothing shown on the
// board, and a button that shows the whole step as the hint does.
Outcome showNudge(QWidget *parent, Game &game, const ShowOutcome &show);
