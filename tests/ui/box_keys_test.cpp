// The boxes of Check, Hint and Nudge answered from the keyboard, with real
// key events on the box itself: Escape closes each and changes nothing, and
// the key of each button presses it.
#include "form_fixture.h"
#include "modal_watch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <vector>

namespace {

// A key and its modifiers, pressed on a box.
struct BoxKey
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// What a box showed and whether the key given to it closed it.
struct BoxAnswered
{
    QString text;
    QStringList buttons;
    bool closedByKey;
};

class BoxKeysTest : public FormTest
{
protected:
    BoxKeysTest()
    {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(Puzzle));
        form->setFocus();
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
        givens = given_ink::ofPuzzle(Puzzle);
        // The cursor shown away from every cell the boxes name: r8c6.
        QTest::keyClick(form.get(), Qt::Key_Home, Qt::ControlModifier);
        for (int move = 0; move < 5; ++move)
            QTest::keyClick(form.get(), Qt::Key_Right);
        for (int move = 0; move < 7; ++move)
            QTest::keyClick(form.get(), Qt::Key_Down);
    }
    // A digit that repeats another of its row: an 8 at r4c8, where r4c1 holds one.
    void makeAMistake() const
    {
        Board[7][3].Value = 8;
        click("Button1");
        form->setFocus();
    }

    // Presses Ctrl+key (with extra modifiers) and gives each box it opens, in
    // turn, the next of keys; a box the key leaves open is closed by its OK.
    std::vector<BoxAnswered> answerBoxes(
        Qt::Key key, Qt::KeyboardModifiers extra, const std::vector<BoxKey> &keys) const
    {
        std::vector<BoxAnswered> seen;
        QTimer poll;
        poll.setInterval(5);
        const auto answer = [&](QMessageBox *box) {
            if (!box || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            BoxAnswered answered { box->text(), {}, false };
            for (QAbstractButton *button : box->buttons())
                answered.buttons << button->text();
            // A button's letter is a shortcut, which takes effect once the box is
            // active; on a loaded machine the first key can come too early, so it is
            // given a few times. A button's key clicks it as a click is shown: on a timer.
            // Hint's box deletes itself once closed: it is watched through a guard.
            const QPointer<QMessageBox> open(box);
            const auto shown = [&open] { return open && open->isVisible(); };
            for (int tries = 0; seen.size() < keys.size() && tries < 3 && shown(); ++tries) {
                if (QTest::qWaitForWindowActive(open))
                    QTest::keyClick(open, keys[seen.size()].key, keys[seen.size()].modifiers);
                answered.closedByKey = QTest::qWaitFor([&] { return !shown(); }, 1000);
            }
            seen.push_back(answered);
            if (shown())
                open->reject();
        };
        QObject::connect(&poll, &QTimer::timeout,
            [&] { answer(qobject_cast<QMessageBox *>(QApplication::activeModalWidget())); });
        poll.start();
        QTest::keyClick(form.get(), key, Qt::ControlModifier | extra);
        answer(openHintBox()); // Hint's own box is not modal: still open
        return seen;
    }
};

struct EscapeCase
{
    const char *name;
    bool mistake;
    Qt::Key key; // with Ctrl
    Qt::KeyboardModifiers extra;
};

class EscapeClosesTheBox : public BoxKeysTest, public ::testing::WithParamInterface<EscapeCase>
{ };

TEST_P(EscapeClosesTheBox, AndChangesNothing)
{
    if (GetParam().mistake)
        makeAMistake();
    const TBoard before = Board;
    const QPoint cursor = cursorCell();
    ASSERT_EQ(cursor, QPoint(5, 7));
    const auto seen = answerBoxes(GetParam().key, GetParam().extra, { { Qt::Key_Escape } });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].closedByKey) << seen[0].text.toStdString();
    EXPECT_TRUE(boardIs(before));
    EXPECT_EQ(cursorCell(), cursor);
    EXPECT_TRUE(form->game().cursorShown());
    EXPECT_EQ(pictureMismatches(), "") << "the step shown is gone";
}

INSTANTIATE_TEST_SUITE_P(Boxes, EscapeClosesTheBox,
    ::testing::Values(EscapeCase { "CheckWithoutMistakes", false, Qt::Key_E, {} },
        EscapeCase { "ChecksMistake", true, Qt::Key_E, {} },
        EscapeCase { "HintsMistake", true, Qt::Key_H, {} },
        EscapeCase { "HintsStep", false, Qt::Key_H, {} },
        EscapeCase { "NudgesMistake", true, Qt::Key_H, Qt::ShiftModifier },
        EscapeCase { "Nudge", false, Qt::Key_H, Qt::ShiftModifier }),
    [](const auto &info) { return info.param.name; });

struct GoToCase
{
    const char *name;
    Qt::Key key; // with Ctrl
    Qt::KeyboardModifiers extra;
};

class MistakesGoTo : public BoxKeysTest, public ::testing::WithParamInterface<GoToCase>
{ };

// Alt+G presses "Go to r4c8": the cursor moves to the user's 8 that repeats the
// given in r4c1, and the board stays as it was.
TEST_P(MistakesGoTo, MovesTheCursorToTheNamedCell)
{
    makeAMistake();
    const TBoard before = Board;
    const auto seen
        = answerBoxes(GetParam().key, GetParam().extra, { { Qt::Key_G, Qt::AltModifier } });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "8 appears twice in row 4.");
    EXPECT_TRUE(seen[0].buttons.contains("&Go to r4c8"))
        << seen[0].buttons.join(", ").toStdString();
    EXPECT_TRUE(seen[0].closedByKey);
    EXPECT_EQ(cursorCell(), QPoint(7, 3));
    EXPECT_TRUE(boardIs(before));
}

INSTANTIATE_TEST_SUITE_P(Boxes, MistakesGoTo,
    ::testing::Values(GoToCase { "Check", Qt::Key_E, {} }, GoToCase { "Hint", Qt::Key_H, {} },
        GoToCase { "Nudge", Qt::Key_H, Qt::ShiftModifier }),
    [](const auto &info) { return info.param.name; });

// Alt+A presses Apply: one cell of the board changes, and the cursor is on it.
TEST_F(BoxKeysTest, AltAAppliesTheHint)
{
    const TBoard before = Board;
    const auto seen = answerBoxes(Qt::Key_H, {}, { { Qt::Key_A, Qt::AltModifier } });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].closedByKey);
    int changed = 0;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            if (std::memcmp(&Board[col][row], &before[col][row], sizeof(TCell)) != 0) {
                ++changed;
                EXPECT_EQ(cursorCell(), QPoint(col, row));
            }
    EXPECT_EQ(changed, 1);
}

// Alt+S presses "Show the step": the step's own box follows, with its Apply,
// and Escape there leaves the board as it was.
TEST_F(BoxKeysTest, AltSShowsTheNudgesStep)
{
    const TBoard before = Board;
    const auto seen = answerBoxes(
        Qt::Key_H, Qt::ShiftModifier, { { Qt::Key_S, Qt::AltModifier }, { Qt::Key_Escape } });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].buttons.contains("&Show the step"));
    EXPECT_TRUE(seen[0].closedByKey);
    EXPECT_TRUE(seen[1].buttons.contains("&Apply"));
    EXPECT_TRUE(seen[1].closedByKey);
    EXPECT_NE(seen[1].text, seen[0].text);
    EXPECT_TRUE(boardIs(before));
}

} // namespace
