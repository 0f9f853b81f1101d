/*
 * Checks the board's context menu through the keys and presses that open it. It covers which
 * entries the menu lists, that each shown shortcut maps through keyCommand to the entry's own
 * command, that the Highlight digit submenu sets the highlighted digit, and that an entry acts as
 * its key does. It also checks that the F1 help and the button tooltips name every control. The
 * checks read the live QMenu found as the form's ContextMenu child.
 */
#include "command_table.h"
#include "form_fixture.h"
#include "help_window.h"
#include "modal_watch.h"

#include <QMenu>
#include <QTimer>

namespace {

class MenuTest : public FormTest
{
protected:
    // Opens the menu with the Menu key and returns its entry whose text equals text. On a miss it
    // records a failure and returns a fresh action owned by the form, so a caller's trigger or
    // menu call still has an object to use.
    QAction *action(const QString &text)
    {
        form->setFocus();
        menuOpenedBy([&] { QTest::keyClick(form.get(), Qt::Key_Menu); });
        const auto *menu = form->findChild<QMenu *>(QStringLiteral("ContextMenu"));
        for (QAction *entry : menu ? menu->actions() : QList<QAction *>())
            if (entry->text() == text)
                return entry;
        ADD_FAILURE() << "no entry " << text.toStdString();
        return new QAction(form.get());
    }
};

TEST_F(MenuTest, ARightPressBesideTheBoardOpensTheMenuWithEveryNewAction)
{
    // (560, 300) lies beyond the board's last column, so the right press opens the menu instead of
    // placing a digit; each entry reads as its text, a tab, then its shortcut.
    const QStringList entries
        = menuOpenedBy([&] { press(Qt::RightButton, QPoint(560, 300)); }); // no control there
    for (const char *expected : { "Undo\tCtrl+Z", "Redo\tCtrl+Shift+Z", "Copy\tCtrl+C",
             "Copy with pencil marks\tCtrl+Shift+C", "Paste\tCtrl+V", "Keys to the board\tF6",
             "Keyboard and mouse help\tF1" })
        EXPECT_TRUE(entries.contains(expected))
            << expected << " in " << entries.join(", ").toStdString();
    EXPECT_EQ(edit1(), "Edit1");
    EXPECT_TRUE(boardIs(TBoard {}));
}

TEST_F(MenuTest, ARightPressOnTheBoardPlacesADigitAndOpensNothing)
{
    // (130, 75) is 10 and 15 pixels into cell (2, 1), its square 1, so the right press places a 1
    // and no menu opens.
    EXPECT_TRUE(menuOpenedBy([&] { press(Qt::RightButton, QPoint(130, 75)); }).isEmpty());
    EXPECT_EQ(Board[2][1].Value, 1);
}

TEST_F(MenuTest, TheMenuKeyAndShiftF10OpenIt)
{
    form->setFocus();
    EXPECT_FALSE(menuOpenedBy([&] { QTest::keyClick(form.get(), Qt::Key_Menu); }).isEmpty());
    EXPECT_FALSE(menuOpenedBy([&] {
        QTest::keyClick(form.get(), Qt::Key_F10, Qt::ShiftModifier);
    }).isEmpty());
}

// The shortcut each entry shows is a key that runs the entry's command.
TEST_F(MenuTest, EveryShortcutShownIsAKeyForItsEntrysCommand)
{
    // Called only to open the menu, so the ContextMenu child exists to walk.
    action("Undo");
    const auto *menu = form->findChild<QMenu *>(QStringLiteral("ContextMenu"));
    ASSERT_NE(menu, nullptr);
    int shortcuts = 0;
    for (const QAction *entry : menu->actions()) {
        if (entry->isSeparator() || entry->menu())
            continue;
        if (entry->isCheckable()) { // a choice that only the menu turns on or off
            EXPECT_TRUE(entry->shortcut().isEmpty()) << entry->text().toStdString();
            continue;
        }
        // Every other entry has exactly one key, and keyCommand of that key must give the command
        // stored in the entry's data.
        ASSERT_EQ(entry->shortcut().count(), 1) << entry->text().toStdString();
        const QKeyCombination key = entry->shortcut()[0];
        EXPECT_EQ(
            keyCommand(key.key(), key.keyboardModifiers()).command, Command(entry->data().toInt()))
            << entry->text().toStdString();
        ++shortcuts;
    }
    EXPECT_EQ(shortcuts, 15)
        << "Undo, Redo, Copy, Copy with marks, Paste, Check, Hint, Nudge, "
           "Solution path, New puzzle, Every step, Keys to the board, Print, Save as "
           "picture, Help";
}

// Each digit with its shortcut, then None; an entry highlights as its key does.
TEST_F(MenuTest, TheHighlightSubmenuHasTheNineDigitsAndNone)
{
    QAction *submenu = action("Highlight digit");
    ASSERT_NE(submenu->menu(), nullptr);
    QStringList entries;
    for (const QAction *entry : submenu->menu()->actions()) {
        entries << entry->text() + "\t" + entry->shortcut().toString();
        const QKeyCombination key = entry->shortcut()[0];
        EXPECT_EQ(
            keyCommand(key.key(), key.keyboardModifiers()).command, Command(entry->data().toInt()));
    }
    QStringList expected;
    for (int digit = 1; digit <= 9; ++digit)
        expected << QString("%1\tCtrl+%1").arg(digit);
    expected << "None\tCtrl+0";
    EXPECT_EQ(entries, expected);
    // Index 4 is the digit 5 and index 9 is None, which clears the highlight to 0.
    submenu->menu()->actions()[4]->trigger();
    EXPECT_EQ(form->game().highlighted(), 5);
    submenu->menu()->actions()[9]->trigger();
    EXPECT_EQ(form->game().highlighted(), 0);
}

TEST_F(MenuTest, AnEntryDoesWhatItsKeyDoes)
{
    // Places a 1 in cell (2, 1); the Undo entry must then empty it again, as Ctrl+Z does.
    press(Qt::RightButton, QPoint(130, 75));
    action("Undo")->trigger();
    EXPECT_TRUE(boardIs(TBoard {}));
}

TEST_F(MenuTest, F1ShowsTheHelpForEveryPressButtonAndKey)
{
    form->setFocus();
    const auto seen = watchForHelpWindow([&] { QTest::keyClick(form.get(), Qt::Key_F1); });
    ASSERT_TRUE(seen.has_value()) << "shown as plain text";
    // Topics cover the three presses, the six buttons by their captions and each key the form
    // answers.
    for (const char *topic : { "Right press", "Left press", "Middle press", "Kresli", "Clear",
             "Moznosti", "Kontrola", "SAVE", "LOAD", "Arrows", "Shift+1-9", "Delete", "Ctrl+Z",
             "Ctrl+Y", "Ctrl+C", "Ctrl+Shift+C", "Ctrl+V", "Shift+F10", "F1", "Ctrl+1-9",
             "Ctrl+0, Escape", "Ctrl+P", "Ctrl+Shift+S" })
        EXPECT_TRUE(seen->contains(topic)) << topic;
}

TEST_F(FormTest, EachButtonSaysWhatItDoes)
{
    // Each of the six buttons, found by object name, must carry a tooltip that starts with its
    // caption and says what it does.
    for (const auto &[name, tip] : { std::pair { "Button1", "Kresli: draw the board" },
             std::pair { "Button2", "Clear: empty every cell and clear every pencil mark" },
             std::pair { "Button3", "SAVE: write the board, pencil marks included, to a file" },
             std::pair { "Button4", "LOAD: read a board from a file" },
             std::pair { "Button5", "Moznosti: mark in every cell the digits still possible" },
             std::pair {
                 "Button6", "Kontrola: count the digits repeated in a column, row or box" } })
        EXPECT_EQ(control<QPushButton>(name)->toolTip(), tip);
}

} // namespace
