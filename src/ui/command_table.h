#pragma once

#include "board.h"
#include "command.h"

#include <QKeySequence>
#include <QList>
#include <QString>

// Where a command stands in the context menu, if it is there.
enum class MenuSection { None, Edit, Aid, Highlight, Colour, Window };

// One command and everything that reaches it: its keys, its entry in the
// context menu and its line in the help. A new key is added here alone.
struct CommandEntry
{
    Command command;
    // Portable key names, alternatives apart by "; "; '#' stands for each of
    // the digits 1..digits, which the command then takes. Empty: no key.
    const char *keys;
    MenuSection section;
    const char *menuText; // null: not in the menu; for a '#' entry, its submenu
    const char *helpKeys; // the keys as the help names them; null: not in the help
    const char *helpText;
    int digits = DigitCount; // what '#' stands for: the digits, or the colours
};

const QList<CommandEntry> &commandTable();

struct KeyCommand
{
    Command command = Command::None;
    int digit = 0; // for Place, Mark and Highlight, 1..9; for Colour, 1..8

    bool operator==(const KeyCommand &) const = default;
};

// The command of a key with its modifiers. Digits come from the top row and
// the keypad alike; Shift+digit also comes as the character Shift makes of
// the top row on a US layout.
KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers);

// The first of an entry's keys, as its menu entry shows it; for a '#'
// entry, the key of the digit given.
QKeySequence menuShortcut(const CommandEntry &entry, int digit = 0);

// The help's lines for the keys, "  Ctrl+Z: undo." and so on.
QString keysHelp();
