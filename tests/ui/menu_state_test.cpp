// What the menu shows of the game: Undo and Redo only when there is a step,
// and the choice to strike a placed digit from its peers' marks.
#include "form_fixture.h"

#include <QMenu>

namespace {

const QString StrikeEntry = QStringLiteral("Strike a placed digit from its peers' pencil marks");

class MenuStateTest : public FormTest
{
protected:
    // The menu as the Menu key opens it, left open.
    QMenu *openMenu()
    {
        form->setFocus();
        QTest::keyClick(form.get(), Qt::Key_Menu);
        QApplication::processEvents();
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    // Whether the open menu's entry is enabled and checked, "enabled checked".
    QString stateOf(const QString &text)
    {
        QMenu *menu = openMenu();
        QString state = QStringLiteral("missing");
        for (const QAction *entry : menu ? menu->actions() : QList<QAction *>())
            if (entry->text() == text)
                state = QStringLiteral("%1 %2").arg(entry->isEnabled() ? "enabled" : "disabled",
                    entry->isChecked() ? "checked" : "unchecked");
        closeMenu();
        return state;
    }
    // A click on the open menu's entry, as a user's.
    void choose(const QString &text)
    {
        QMenu *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        for (QAction *entry : menu->actions())
            if (entry->text() == text) {
                QTest::mouseClick(
                    menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
                QApplication::processEvents();
                return;
            }
        closeMenu();
        ADD_FAILURE() << "no entry " << text.toStdString();
    }
    // A right press on square 5 of the cell.
    void placeFive(int col, int row) const
    {
        press(Qt::RightButton, cellOrigin(col, row) + QPoint(CellPixels / 2, CellPixels / 2));
    }
};

TEST_F(MenuStateTest, UndoAndRedoAreEnabledOnlyWithAStepToTake)
{
    EXPECT_EQ(stateOf("Undo"), "disabled unchecked");
    EXPECT_EQ(stateOf("Redo"), "disabled unchecked");
    placeFive(2, 7);
    EXPECT_EQ(stateOf("Undo"), "enabled unchecked");
    EXPECT_EQ(stateOf("Redo"), "disabled unchecked");
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Board[2][7].Value, 0);
    EXPECT_EQ(stateOf("Undo"), "disabled unchecked");
    EXPECT_EQ(stateOf("Redo"), "enabled unchecked");
}

TEST_F(MenuStateTest, TheStrikeEntryTurnsTheChoiceOnAndOffAndShowsIt)
{
    EXPECT_EQ(stateOf(StrikeEntry), "enabled unchecked");
    choose(StrikeEntry);
    EXPECT_TRUE(form->game().strikesFromPeers());
    EXPECT_EQ(stateOf(StrikeEntry), "enabled checked");
    Board[2][0].Candidates[5] = Board[3][6].Candidates[5] = 1; // a peer of (2, 7), and not
    placeFive(2, 7);
    EXPECT_EQ(Board[2][0].Candidates[5], 0);
    EXPECT_EQ(Board[3][6].Candidates[5], 1);

    choose(StrikeEntry);
    EXPECT_FALSE(form->game().strikesFromPeers());
    EXPECT_EQ(stateOf(StrikeEntry), "enabled unchecked");
    Board[2][0].Candidates[5] = 1;
    placeFive(2, 7); // a press as without the choice
    EXPECT_EQ(Board[2][0].Candidates[5], 1);
}

} // namespace
