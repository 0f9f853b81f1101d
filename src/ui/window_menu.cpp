/*
 * Builds the window's context menu and practise menu from the command table, section by section,
 * with a submenu of puzzle levels. Each action stores its command as data, so updateContextMenu
 * can re-enable Undo and Redo and set the strike choice every time the menu is shown. Texts are
 * marked for translation under the TForm1 context and translated when each menu is built.
 * levelName shares the level names with the menu.
 */
#include "window_menu.h"

#include "board.h"
#include "command_table.h"
#include "paint_colours.h"
#include "technique.h"

#include <QCoreApplication>
#include <QMenu>

namespace {

// Indexed by solver::Level cast to int, in makeContextMenu and in levelName. QT_TRANSLATE_NOOP
// only marks the texts for extraction; translated looks them up when they are used.
const char *const LevelNames[] = { QT_TRANSLATE_NOOP("TForm1", "Easy"),
    QT_TRANSLATE_NOOP("TForm1", "Medium"), QT_TRANSLATE_NOOP("TForm1", "Hard"),
    QT_TRANSLATE_NOOP("TForm1", "Very hard"), QT_TRANSLATE_NOOP("TForm1", "Extreme") };

QString translated(const char *text)
{
    return QCoreApplication::translate("TForm1", text);
}

using Run = std::function<void(Command, int)>;

void addEntry(
    QMenu *menu, const QString &text, const CommandEntry &entry, int digit, const Run &run)
{
    QAction *action = menu->addAction(text);
    // Shown in the menu; the keys themselves are read by the window.
    action->setShortcut(menuShortcut(entry, digit));
    // With the context limited to the widget, the shortcut shown here is not a second way to run
    // the command outside the menu.
    action->setShortcutContext(Qt::WidgetShortcut);
    // updateContextMenu reads this back to find the Undo, Redo and strike entries.
    action->setData(int(entry.command));
    action->setCheckable(entry.command == Command::StrikeFromPeers); // a choice, on or off
    const Command command = entry.command;
    QObject::connect(
        action, &QAction::triggered, menu, [run, command, digit] { run(command, digit); });
}

void addTechniques(QMenu *menu, const Run &run)
{
    // Each technique runs Practise with its row + 1, since 0 means "choose from a menu first".
    for (int row = 0; row < solver::TechniqueCount; ++row)
        QObject::connect(
            menu->addAction(QString::fromStdString(solver::techniqueName(solver::Technique(row)))),
            &QAction::triggered, menu, [run, row] { run(Command::Practise, row + 1); });
}

// A '#' entry opens a submenu of its digits, or of the colours by name, which
// the section's other entries follow; Practise opens the submenu of the techniques.
void addSection(QMenu *menu, MenuSection section, const Run &run)
{
    for (const CommandEntry &entry : commandTable()) {
        if (entry.section != section)
            continue;
        if (entry.command == Command::Practise) {
            QMenu *techniques = menu->addMenu(translated(entry.menuText));
            techniques->setObjectName(QStringLiteral("PractiseMenu"));
            addTechniques(techniques, run);
            continue;
        }
        // A '#' in the entry's keys marks a command that takes a digit, so it gets a submenu
        // rather than a single entry.
        if (!QByteArray(entry.keys).contains('#')) {
            addEntry(menu, translated(entry.menuText), entry, 0, run);
            continue;
        }
        menu = menu->addMenu(translated(entry.menuText));
        // Entries run from 1 to the entry's digit count; Colour's are named by colour and the rest
        // by number.
        for (int digit = 1; digit <= entry.digits; ++digit)
            addEntry(menu,
                entry.command == Command::Colour ? colourName(digit) : QString::number(digit),
                entry, digit, run);
    }
}

} // namespace

QMenu *makeContextMenu(
    QWidget *parent, const Run &run, const std::function<void(solver::Level)> &newPuzzle)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ContextMenu"));
    addSection(menu, MenuSection::Edit, run);
    menu->addSeparator();
    addSection(menu, MenuSection::Aid, run);
    QMenu *levels = menu->addMenu(translated(QT_TRANSLATE_NOOP("TForm1", "New puzzle of level")));
    // Each level's entry passes its index as the solver::Level.
    for (int level = 0; level < int(std::size(LevelNames)); ++level)
        QObject::connect(levels->addAction(translated(LevelNames[level])), &QAction::triggered,
            menu, [newPuzzle, level] { newPuzzle(solver::Level(level)); });
    addSection(menu, MenuSection::Highlight, run);
    addSection(menu, MenuSection::Colour, run);
    menu->addSeparator();
    addSection(menu, MenuSection::Window, run);
    return menu;
}

QMenu *makePractiseMenu(QWidget *parent, const Run &run)
{
    auto *menu = new QMenu(translated(QT_TRANSLATE_NOOP("TForm1", "Practise")), parent);
    menu->setObjectName(QStringLiteral("PractiseMenu"));
    addTechniques(menu, run);
    return menu;
}

void updateContextMenu(QMenu *menu, const Game &game)
{
    for (QAction *action : menu->actions()) {
        // The stored command is matched to decide which entries follow the game's undo, redo and
        // strike states.
        const Command command = Command(action->data().toInt());
        if (command == Command::Undo)
            action->setEnabled(game.canUndo());
        else if (command == Command::Redo)
            action->setEnabled(game.canRedo());
        else if (command == Command::StrikeFromPeers)
            action->setChecked(game.strikesFromPeers());
    }
}

QString levelName(solver::Level level)
{
    return translated(LevelNames[int(level)]);
}
