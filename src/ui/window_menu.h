#pragma once

#include "command.h"
#include "rating.h"

#include <functional>

class QMenu;
class QWidget;

// The context menu: the command table's entries with their shortcuts, in
// sections, and a submenu of levels for a new puzzle. Each entry's command
// is its action's data.
QMenu *makeContextMenu(QWidget *parent, const std::function<void(Command)> &run,
    const std::function<void(solver::Level)> &newPuzzle);
