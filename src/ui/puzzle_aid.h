#pragma once

#include "game.h"

class QWidget;

// Check and Hint in message boxes. Each gives what the user's answer did to
// the game: "Go to" moves the cursor to the first cell named, "Apply" makes
// the step.
Outcome checkBoard(QWidget *parent, Game &game);
Outcome showHint(QWidget *parent, Game &game);
