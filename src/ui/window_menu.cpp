#include "window_menu.h"

#include "command_table.h"

#include <QCoreApplication>
#include <QMenu>

namespace {

const char *const LevelNames[]
    = { QT_TRANSLATE_NOOP("TForm1", "Easy"), QT_TRANSLATE_NOOP("TForm1", "Medium"),
          QT_TRANSLATE_NOOP("TForm1", "Hard"), QT_TRANSLATE_NOOP("TForm1", "Very hard") };

QString translated(const char *text)
{
    return QCoreApplication::translate("TForm1", text);
}

void addSection(QMenu *menu, MenuSection section, const std::function<void(Command)> &run)
{
    for (const CommandEntry &entry : commandTable()) {
        if (entry.section != section)
            continue;
        QAction *action = menu->addAction(translated(entry.menuText));
        // Shown in the menu; the keys themselves are read by the window.
        action->setShortcut(menuShortcut(entry));
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setData(int(entry.command));
        const Command command = entry.command;
        QObject::connect(action, &QAction::triggered, menu, [run, command] { run(command); });
    }
}

} // namespace

QMenu *makeContextMenu(QWidget *parent, const std::function<void(Command)> &run,
    const std::function<void(solver::Level)> &newPuzzle)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ContextMenu"));
    addSection(menu, MenuSection::Edit, run);
    menu->addSeparator();
    addSection(menu, MenuSection::Aid, run);
    QMenu *levels = menu->addMenu(translated(QT_TRANSLATE_NOOP("TForm1", "New puzzle of level")));
    for (int level = 0; level < int(std::size(LevelNames)); ++level)
        QObject::connect(levels->addAction(translated(LevelNames[level])), &QAction::triggered,
            menu, [newPuzzle, level] { newPuzzle(solver::Level(level)); });
    menu->addSeparator();
    addSection(menu, MenuSection::Window, run);
    return menu;
}
