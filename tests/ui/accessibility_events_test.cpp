/*
 * Drives the board window with presses, keys and button clicks while assistive events are
 * recorded, and checks what a screen reader would get: each edited cell renamed once with its new
 * name, one spoken sentence per action, and focus following the keyboard cursor. Cells are
 * (column, row) from zero, so Cell(2, 7) is told as row 8, column 3. The parameterized ChangesTold
 * suite compares the renamed cells with a cell-by-cell diff of the board before and after each
 * change. The last test checks that the board's interface is never looked up while nothing
 * listens.
 */
#include "accessibility_fixture.h"
#include "board_file.h"
#include "modal_watch.h"
#include "temp_dir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstring>
#include <functional>
#include <set>
#include <string>

namespace {

// Counts the times Qt looks for the board's interface, never making one itself.
int boardLookups = 0;
// Returning nullptr leaves Qt to its other factories, so this only counts requests for the board's
// class and changes nothing.
QAccessibleInterface *countBoardLookups(const QString &className, QObject *)
{
    boardLookups += className == QLatin1String("BoardAccessibility");
    return nullptr;
}

TEST_F(AccessibilityTest, APressAndAKeyRenameTheCellTheyEditAndTellItsNewName)
{
    listen();
    control<QLineEdit>("Edit1")->setFocus();
    press(Qt::RightButton, squareOf(2, 7, 5));
    EXPECT_EQ(QApplication::focusWidget(), form.get()) << "the press gave the window the keys";
    EXPECT_EQ(nameOf(2, 7), "row 8, column 3: 5");
    EXPECT_EQ(newsTold(), std::vector<QString> { "row 8, column 3: 5" });
    EXPECT_EQ(nameOf(7, 2), "row 3, column 8: empty");
    // Ctrl+Home goes to row 1, column 1; two Rights and seven Downs then reach column index 2, row
    // index 7, the cell the press just set.
    type(Qt::Key_Home, Qt::ControlModifier);
    type(Qt::Key_Right);
    type(Qt::Key_Right);
    for (int i = 0; i < 7; ++i)
        type(Qt::Key_Down);
    // The expected name shows Shift with a digit taking the 5 away and leaving pencil mark 4.
    type(Qt::Key_4, Qt::ShiftModifier);
    EXPECT_EQ(nameOf(2, 7), "row 8, column 3: empty, pencil mark 4");
    EXPECT_EQ(newsTold(), std::vector<QString> { "row 8, column 3: empty, pencil mark 4" });
    // A left press on the 8 square adds mark 8 to the 4 instead of replacing it, so the name says
    // marks in the plural.
    press(Qt::LeftButton, squareOf(2, 7, 8));
    EXPECT_EQ(nameOf(2, 7), "row 8, column 3: empty, pencil marks 4 8");
    EXPECT_EQ(newsTold(), std::vector<QString> { "row 8, column 3: empty, pencil marks 4 8" });
    const std::vector<CellEvent> renamed = heardOf(QAccessible::NameChanged);
    // One rename per edit, all of the same cell and in the order made.
    ASSERT_EQ(renamed.size(), 3u);
    const char *const told[] = { "row 8, column 3: 5", "row 8, column 3: empty, pencil mark 4",
        "row 8, column 3: empty, pencil marks 4 8" };
    for (std::size_t i = 0; i < renamed.size(); ++i) {
        EXPECT_EQ(renamed[i].cell, Cell(2, 7)) << i;
        EXPECT_EQ(renamed[i].name, told[i]) << i;
    }
}

TEST_F(AccessibilityTest, TheFocusFollowsTheKeyboardCursor)
{
    listen();
    EXPECT_EQ(table()->focusChild(), nullptr) << "no cursor before the first key";
    struct Move
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        Cell to;
        const char *name;
    };
    const Move moves[] = {
        { Qt::Key_Right, Qt::NoModifier, { 1, 0 }, "row 1, column 2: empty" },
        { Qt::Key_Down, Qt::NoModifier, { 1, 1 }, "row 2, column 2: empty" },
        { Qt::Key_End, Qt::NoModifier, { 8, 1 }, "row 2, column 9: empty" },
        { Qt::Key_End, Qt::ControlModifier, { 8, 8 }, "row 9, column 9: empty" },
        { Qt::Key_Home, Qt::NoModifier, { 0, 8 }, "row 9, column 1: empty" },
        { Qt::Key_Left, Qt::NoModifier, { 0, 8 }, "row 9, column 1: empty" }, // at the edge
        { Qt::Key_Up, Qt::NoModifier, { 0, 7 }, "row 8, column 1: empty" },
    };
    for (const Move &move : moves) {
        // Cleared before each key, so every count below belongs to that move alone.
        heard.clear();
        type(move.key, move.modifiers);
        const std::vector<CellEvent> focus = heardOf(QAccessible::Focus);
        ASSERT_EQ(focus.size(), 1u) << move.name;
        EXPECT_EQ(focus[0].cell, move.to) << move.name;
        EXPECT_EQ(focus[0].name, move.name);
        EXPECT_EQ(newsTold(), std::vector<QString> {}) << "a move is told by the focus alone";
        QAccessibleInterface *focused = cell(move.to.first, move.to.second);
        EXPECT_EQ(table()->focusChild(), focused) << move.name;
        EXPECT_EQ(window()->focusChild(), focused) << move.name;
        EXPECT_TRUE(focused->state().focused) << move.name;
        // Checking the transposed cell catches a swap of column and row; on the diagonal both are
        // the same cell, so it is skipped.
        if (move.to.first != move.to.second) {
            EXPECT_FALSE(cell(move.to.second, move.to.first)->state().focused) << move.name;
        }
    }
    // In an edit box the keys are its own: the board has no focused cell.
    control<QLineEdit>("Edit2")->setFocus();
    EXPECT_EQ(table()->focusChild(), nullptr);
    EXPECT_FALSE(cell(0, 7)->state().focused);
    // F6 brings the reader back to the cursor's cell.
    heard.clear();
    type(Qt::Key_F6);
    const std::vector<CellEvent> back = heardOf(QAccessible::Focus);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].cell, Cell(0, 7));
    EXPECT_EQ(table()->focusChild(), cell(0, 7));
}

struct ChangeCase
{
    std::string name;
    std::function<void(AccessibilityTest &)> change;
    // An empty set is filled in by the test from a diff of the board.
    std::set<Cell> changed; // empty: every cell that differs afterwards
    const char *news; // the one sentence a screen reader speaks of it
};

// Lets gtest print a case by its name only.
void PrintTo(const ChangeCase &c, std::ostream *out)
{
    *out << c.name;
}

class ChangesTold : public AccessibilityTest, public ::testing::WithParamInterface<ChangeCase>
{
public:
    std::string boardFile(const TBoard &board)
    {
        return dir.write("board.txt", formatBoardFile(board));
    }
    // Holds the file the Load case opens.
    TempDir dir;
};

TEST_P(ChangesTold, EachChangedCellAndNoOtherIsRenamedAndOneSentenceTellsOfThem)
{
    // A start whose transpose differs.
    Board[2][7].Value = 4;
    Board[6][1].Candidates[3] = 1;
    // The copy taken before listening is what the diff below compares with.
    const TBoard before = Board;
    listen();
    GetParam().change(*this);
    std::set<Cell> expected = GetParam().changed;
    if (expected.empty())
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row)
                if (std::memcmp(&before[col][row], &Board[col][row], sizeof(TCell)) != 0)
                    expected.insert({ col, row });
    ASSERT_FALSE(expected.empty());
    std::set<Cell> told;
    for (const CellEvent &event : heardOf(QAccessible::NameChanged)) {
        // A second insert of the same cell fails, which marks a duplicate rename.
        EXPECT_TRUE(told.insert(event.cell).second) << "told twice";
        // The name carried by the event must match the cell's current name, so the event was sent
        // after the change, not before it.
        EXPECT_EQ(event.name, nameOf(event.cell.first, event.cell.second))
            << "told before the change";
    }
    EXPECT_EQ(told, expected);
    EXPECT_EQ(newsTold(), std::vector<QString> { GetParam().news });
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangesTold,
    ::testing::Values(ChangeCase { "RightPress",
                          [](AccessibilityTest &t) { t.press(Qt::RightButton, squareOf(7, 2, 9)); },
                          { { 7, 2 } }, "row 3, column 8: 9" },
        ChangeCase { "LeftPressOnADigit",
            [](AccessibilityTest &t) { t.press(Qt::LeftButton, squareOf(2, 7, 1)); }, { { 2, 7 } },
            "row 8, column 3: empty, pencil mark 1" },
        ChangeCase { "Key",
            [](AccessibilityTest &t) {
                // The first Down starts the cursor at row 1, column 1 and moves it to row 2,
                // column 1, the cell that gets the 3.
                t.type(Qt::Key_Down);
                t.type(Qt::Key_3);
            },
            { { 0, 1 } }, "row 2, column 1: 3" },
        ChangeCase { "Clear", [](AccessibilityTest &t) { t.click("Button2"); },
            { { 2, 7 }, { 6, 1 } }, "board cleared" },
        ChangeCase { "Moznosti", [](AccessibilityTest &t) { t.click("Button5"); }, {},
            "pencil marks filled in" },
        ChangeCase { "Load",
            [](AccessibilityTest &t) {
                // The 4 at (2, 7) matches the start, so that cell is not renamed; (6, 1) loses its
                // mark and (0, 8) and (3, 3) gain content, three cells, of which two hold digits.
                TBoard loaded {};
                loaded[2][7].Value = 4;
                loaded[0][8].Value = 9;
                loaded[3][3].Candidates[7] = 2;
                t.openDialog->answer
                    = QString::fromStdString(static_cast<ChangesTold &>(t).boardFile(loaded));
                t.click("Button4");
            },
            { { 6, 1 }, { 0, 8 }, { 3, 3 } }, "board loaded, 2 digits" },
        ChangeCase { "Paste",
            [](AccessibilityTest &t) {
                // 81 cells row by row: a 7 at row 2, column 6 and the 4 where it was.
                QString text(81, '.');
                // Index row * 9 + column: 15 is row index 1, column index 6; 65 is row index 7,
                // column index 2, which already holds 4, so only (6, 1) changes.
                text[1 * 9 + 6] = '7';
                text[7 * 9 + 2] = '4';
                QGuiApplication::clipboard()->setText(text);
                t.type(Qt::Key_V, Qt::ControlModifier);
            },
            { { 6, 1 } }, "puzzle pasted, 2 digits" },
        ChangeCase { "UndoOfAClear",
            [](AccessibilityTest &t) {
                t.click("Button2");
                // forget is called between the clear and the undo, so only the events of the undo
                // are checked.
                t.forget();
                t.type(Qt::Key_Z, Qt::ControlModifier);
            },
            // Undo came back to the start: the cells Clear changed are told again.
            { { 2, 7 }, { 6, 1 } }, "undone, 2 cells changed" },
        ChangeCase { "Redo",
            [](AccessibilityTest &t) {
                t.press(Qt::RightButton, squareOf(7, 2, 9));
                t.type(Qt::Key_Z, Qt::ControlModifier);
                t.forget();
                // Redo gives back the same single cell and sentence as the press it repeats.
                t.type(Qt::Key_Y, Qt::ControlModifier);
            },
            { { 7, 2 } }, "row 3, column 8: 9" }),
    [](const auto &info) { return info.param.name; });

// A solved newspaper puzzle, row by row, but for the 7 at row 8, column 3:
// the one hint there is, whatever its technique, places that 7.
const char *const SolvedButOne
    = "534678912672195348198342567859761423426853791713924856961537284280419635345286179";

// A hint applied elsewhere moves the cursor to its cell, once its box has closed
// and the window may not have the keys back yet: the news names the cell.
TEST_F(AccessibilityTest, AHintAppliedIsToldOnceByItsCell)
{
    // Character i goes to column i % 9, row i / 9; the '0' at index 65 leaves (2, 7) empty, the
    // one cell the hint can fill.
    for (int i = 0; i < 81; ++i)
        Board[i % 9][i / 9].Value = std::uint16_t(SolvedButOne[i] - '0');
    listen();
    // Moving the cursor to (0, 1) makes the hint's cell a different one, and forget drops what
    // that move told.
    type(Qt::Key_Down);
    forget();
    answerModalDialog([&] { type(Qt::Key_H, Qt::ControlModifier); },
        [](QWidget *dialog) {
            // The Apply button of the hint's message box is clicked, which closes the box and
            // applies the step.
            auto *box = qobject_cast<QMessageBox *>(dialog);
            ASSERT_NE(box, nullptr);
            for (QAbstractButton *button : box->buttons())
                if (button->text() == "&Apply")
                    button->click();
        });
    ASSERT_EQ(Board[2][7].Value, 7);
    EXPECT_EQ(newsTold(), std::vector<QString> { "row 8, column 3: 7" });
}

TEST_F(AccessibilityTest, NothingIsLookedUpWhileNoAssistiveToolListens)
{
    // listen has not been called here, and that is what keeps assistive support off.
    ASSERT_FALSE(QAccessible::isActive());
    boardLookups = 0;
    QAccessible::installFactory(countBoardLookups);
    press(Qt::RightButton, squareOf(2, 7, 5));
    type(Qt::Key_Right);
    type(Qt::Key_6);
    type(Qt::Key_Z, Qt::ControlModifier);
    click("Button5");
    // The factory is removed before the checks, so it counts nothing from later tests.
    QAccessible::removeFactory(countBoardLookups);
    // Confirms the actions really edited the board, so a zero count below means something.
    EXPECT_EQ(Board[2][7].Value, 5) << "the edits were made";
    EXPECT_EQ(boardLookups, 0);
}

} // namespace
