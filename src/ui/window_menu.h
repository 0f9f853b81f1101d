#pragma once

#include "command.h"
#include "game.h"
#include "rating.h"

#include <functional>

class QMenu;
class QWidget;

// The context menu: the command table's entries with their shortcuts, in
// sections, a submenu of levels for a new puzzle and one of digits to
// highlight. Each entry's command is its action's data; run takes the
// command and its digit.
QMenu *makeContextMenu(QWidget *parent, const std::function<void(Command, int)> &run,
    const std::function<void(solver::Level)> &newPuzzle);

// The submenu of Practise: every technique of the ladder by its name, each
// running Practise with the technique's row + 1.
QMenu *makePractiseMenu(QWidget *parent, const std::function<void(Command, int)> &run);

// The level's name, as the menu's submenu of levels shows it.
QString levelName(solver::Level level);

// Undo and Redo enabled only when the game has a step to take back or
// forward, and the game's choices checked as they stand.
void updateContextMenu(QMenu *menu, const Game &game);
