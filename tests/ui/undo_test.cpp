/*
 * Tests undo and redo by keyboard on the main window, where each change a user can make is one
 * step: Ctrl+Z restores and redraws the board, and Ctrl+Y or Ctrl+Shift+Z makes the change again.
 * UndoTest builds on FormTest. Its constructor sets a start with a value and a pencil mark and
 * clicks Button1 before any step, so that start is what undo must bring back. changes() lists each
 * step as a StepCase, and UndoEachStep runs the same check once per case. The other tests cover
 * actions that change nothing, a new step dropping the redo, and undo on a never-drawn board.
 */
#include "board_file.h"
#include "form_fixture.h"
#include "modal_watch.h"
#include "temp_dir.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <string>
#include <vector>

namespace {

// The FormTest members are made public so that the lambdas in changes(), which get only an
// UndoTest reference, can call them.
class UndoTest : public FormTest
{
public:
    using FormTest::click;
    using FormTest::form;
    using FormTest::givens;
    using FormTest::openDialog;
    using FormTest::press;

protected:
    UndoTest()
    {
        // A start whose transpose differs, drawn.
        Board[2][7].Value = 4;
        // The start holds both a value and a candidate, so undo must restore both kinds of cell
        // content.
        Board[6][1].Candidates[3] = 1;
        click("Button1");
        // Focus on the form so that the key clicks in undo(), redo() and the Key step reach it.
        form->setFocus();
    }
    void undo() const { QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier); }
    // Both redo shortcuts are exercised: the Clear case uses Ctrl+Y, and every other case uses
    // Ctrl+Shift+Z.
    void redo(bool withY) const
    {
        if (withY)
            QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
        else
            QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }

public:
    // Writes the board in file format into the temporary directory and returns the path that write
    // gives, for the Load step's dialog answer.
    std::string boardFile(const TBoard &board)
    {
        return dir.write("board.txt", formatBoardFile(board));
    }

    // Lives as long as the fixture and holds every file that a test writes.
    TempDir dir;
};

struct StepCase
{
    std::string name;
    std::function<void(UndoTest &)> step;
};

// Each change of the board, made the way the user makes it.
const std::vector<StepCase> &changes()
{
    // Built once and kept static, so the ValuesIn at instantiation refers to a vector that
    // outlives it.
    static const std::vector<StepCase> steps = {
        { "LeftPress",
            [](UndoTest &t) { t.press(Qt::LeftButton, cellOrigin(2, 7) + QPoint(5, 5)); } },
        { "RightPress",
            [](UndoTest &t) { t.press(Qt::RightButton, cellOrigin(7, 2) + QPoint(45, 45)); } },
        { "Key", [](UndoTest &) {} }, // see below
        { "Clear", [](UndoTest &t) { t.click("Button2"); } },
        { "Moznosti", [](UndoTest &t) { t.click("Button5"); } },
        { "Load",
            [](UndoTest &t) {
                TBoard loaded {};
                loaded[0][8].Value = 9;
                loaded[3][3].Candidates[7] = 2;
                // The stub open dialog answers with this file, which the click on Button4 then
                // receives.
                t.openDialog->answer = QString::fromStdString(t.boardFile(loaded));
                t.click("Button4");
            } },
        { "Paste",
            [](UndoTest &t) {
                // 81 characters: 80 empty cells and a 7 in the last one, pasted with Ctrl+V.
                const std::string puzzle = std::string(80, '.') + "7";
                QGuiApplication::clipboard()->setText(QString::fromStdString(puzzle));
                QTest::keyClick(t.form.get(), Qt::Key_V, Qt::ControlModifier);
                // The fixture's givens are set from the same puzzle, so its later checks compare
                // against the pasted givens.
                t.givens = given_ink::ofPuzzle(puzzle);
            } },
    };
    return steps;
}

class UndoEachStep : public UndoTest, public ::testing::WithParamInterface<StepCase>
{ };

TEST_P(UndoEachStep, UndoesAndRedoesOneStepRedrawingWhatChanged)
{
    // The Key case is run here instead of through its lambda: the right arrow moves one cell, then
    // 5 is typed.
    if (GetParam().name == "Key") {
        QTest::keyClick(form.get(), Qt::Key_Right);
        QTest::keyClick(form.get(), Qt::Key_5);
    } else {
        GetParam().step(*this);
    }
    // Rebuilt by hand rather than copied from Board, because the step has already changed Board.
    const TBoard before = [] {
        TBoard start {};
        start[2][7].Value = 4;
        start[6][1].Candidates[3] = 1;
        return start;
    }();
    const TBoard after = Board;
    // Guards the test: a step that changed nothing would let the undo checks pass trivially.
    ASSERT_FALSE(boardIs(before)) << "the step changed nothing";
    // The edits change after the step and before undo; the checks at the end show that undo and
    // redo leave them alone.
    control<QLineEdit>("Edit1")->setText("one");
    control<QLineEdit>("Edit2")->setText("two");
    undo();
    EXPECT_TRUE(boardIs(before));
    EXPECT_EQ(pictureMismatches(), ""); // the cursor's cell, once shown, on its tint
    redo(GetParam().name == "Clear");
    EXPECT_TRUE(boardIs(after));
    EXPECT_EQ(pictureMismatches(), "");
    EXPECT_EQ(edit1(), "one");
    EXPECT_EQ(edit2(), "two");
    // The history is already at its end, so this redo must leave the board as it is.
    redo(false); // nothing more to redo
    EXPECT_TRUE(boardIs(after));
}

INSTANTIATE_TEST_SUITE_P(Steps, UndoEachStep, ::testing::ValuesIn(changes()),
    [](const auto &info) { return info.param.name; });

TEST_F(UndoTest, WhatChangesNothingMakesNoStep)
{
    // Then come the middle press, the same digit again, Button1, Button6, a save and a failed
    // load; the single undo afterwards shows that none of them made a step.
    press(Qt::RightButton, cellOrigin(5, 0) + QPoint(5, 5)); // the one step: a 1 at (5, 0)
    const TBoard stepped = Board;
    press(Qt::MiddleButton, cellOrigin(1, 1));
    press(Qt::RightButton, cellOrigin(5, 0) + QPoint(5, 5)); // the same digit again
    click("Button1");
    click("Button6");
    saveDialog->answer = QString::fromStdString(dir.file("saved.txt"));
    click("Button3");
    openDialog->answer = QString::fromStdString(dir.write("bad.txt", "x\r\n"));
    // The malformed file is expected to raise a message box, so the click runs inside the watch.
    watchForMessageBox([&] { click("Button4"); });
    ASSERT_TRUE(boardIs(stepped));
    undo();
    EXPECT_EQ(Board[5][0].Value, 0);
    EXPECT_EQ(Board[2][7].Value, 4);
    undo(); // no step before the first
    EXPECT_EQ(Board[2][7].Value, 4);
}

TEST_F(UndoTest, ANewStepDropsWhatCouldBeRedone)
{
    press(Qt::RightButton, cellOrigin(0, 0) + QPoint(5, 5));
    undo();
    press(Qt::RightButton, cellOrigin(8, 8) + QPoint(5, 5));
    // The undone 1 at (0, 0) must not come back, because the new step at (8, 8) dropped it from
    // redo.
    redo(true);
    EXPECT_EQ(Board[0][0].Value, 0);
    EXPECT_EQ(Board[8][8].Value, 1);
}

TEST_F(UndoTest, UndoOnANeverDrawnBoardDrawsItWhole)
{
    // A fresh window whose board area is still blank.
    Board = TBoard {};
    // The form is replaced before it is shown, so its board area has never been drawn.
    form = std::make_unique<TForm1>(
        std::make_unique<StubFileDialog>(), std::make_unique<StubFileDialog>());
    form->show();
    // Waits until the window is exposed, so the press lands on a shown window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    press(Qt::RightButton, cellOrigin(3, 6) + QPoint(5, 5));
    undo();
    EXPECT_TRUE(boardIs(TBoard {}));
    // No mismatch means that undo drew the whole board, not just the changed cell.
    EXPECT_EQ(pictureMismatches(), "");
}

} // namespace
