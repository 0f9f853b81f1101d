#include "board_file.h"
#include "form_fixture.h"
#include "temp_dir.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>; // (column, row), as Board is indexed

// What an assistive tool was told about one cell of the board.
struct CellEvent
{
    QAccessible::Event type;
    Cell cell;
    QString name; // the cell's name when the event was sent
};

std::vector<CellEvent> heard;
const QObject *listenedForm = nullptr;

void hear(QAccessibleEvent *event)
{
    QAccessibleInterface *cell = event->accessibleInterface();
    if (!cell || cell->role() != QAccessible::Cell || !cell->tableCellInterface())
        return;
    QAccessibleInterface *table = cell->parent();
    if (!table || !table->parent() || table->parent()->object() != listenedForm)
        return;
    const QAccessibleTableCellInterface *at = cell->tableCellInterface();
    heard.push_back(
        { event->type(), { at->columnIndex(), at->rowIndex() }, cell->text(QAccessible::Name) });
}

// Counts the times Qt looks for the board's interface, never making one itself.
int boardLookups = 0;
QAccessibleInterface *countBoardLookups(const QString &className, QObject *)
{
    boardLookups += className == QLatin1String("BoardAccessibility");
    return nullptr;
}

// Qt tells assistive tools, and an update handler, only while its platform's
// accessibility is on, as it is once a screen reader runs.
void setAccessibilityActive(bool active)
{
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(active);
}

// The square that stands for digit in cell (col, row): 1 2 3 / 4 5 6 / 7 8 9.
QPoint squareOf(int col, int row, int digit)
{
    return cellOrigin(col, row)
        + QPoint((digit - 1) % BoxSize * SubCellSize + 5, (digit - 1) / BoxSize * SubCellSize + 5);
}

// The window as a screen reader sees it, with the events it hears.
class AccessibilityTest : public FormTest
{
public:
    using FormTest::click;
    using FormTest::form;
    using FormTest::openDialog;
    using FormTest::press;

protected:
    AccessibilityTest()
    {
        click("Button1");
        form->activateWindow();
        form->setFocus();
    }
    ~AccessibilityTest() override
    {
        if (!listening_)
            return;
        QAccessible::installUpdateHandler(previousHandler_);
        setAccessibilityActive(false);
        listenedForm = nullptr;
    }

    void listen()
    {
        heard.clear();
        listenedForm = form.get();
        setAccessibilityActive(true);
        previousHandler_ = QAccessible::installUpdateHandler(hear);
        listening_ = true;
    }

public:
    QAccessibleInterface *window() const
    {
        return QAccessible::queryAccessibleInterface(form.get());
    }
    QAccessibleInterface *table() const
    {
        QAccessibleInterface *first = window()->child(0);
        return first && first->role() == QAccessible::Table ? first : nullptr;
    }
    QAccessibleInterface *cell(int col, int row) const
    {
        return table()->tableInterface()->cellAt(row, col);
    }
    QString nameOf(int col, int row) const { return cell(col, row)->text(QAccessible::Name); }
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    static std::vector<CellEvent> heardOf(QAccessible::Event type)
    {
        std::vector<CellEvent> of;
        for (const CellEvent &event : heard)
            if (event.type == type)
                of.push_back(event);
        return of;
    }

private:
    bool listening_ = false;
    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

TEST_F(AccessibilityTest, TheBoardIsATableOfNineRowsOfNineCellsBeforeTheControls)
{
    ASSERT_NE(table(), nullptr);
    QAccessibleTableInterface *grid = table()->tableInterface();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 9);
    EXPECT_EQ(grid->columnCount(), 9);
    EXPECT_EQ(table()->childCount(), 81);
    EXPECT_EQ(table()->parent(), window());
    EXPECT_EQ(window()->indexOfChild(table()), 0);
    EXPECT_EQ(grid->rowDescription(6), "row 7");
    EXPECT_EQ(grid->columnDescription(1), "column 2");

    // The controls follow in the order they had, the order Tab takes.
    const char *const controls[]
        = { "Button1", "Button2", "Edit1", "Button3", "Button4", "Button5", "Button6", "Edit2" };
    ASSERT_EQ(window()->childCount(), 1 + int(std::size(controls)));
    for (int i = 0; i < int(std::size(controls)); ++i) {
        QAccessibleInterface *control = window()->child(1 + i);
        ASSERT_NE(control, nullptr) << i;
        EXPECT_EQ(control->object()->objectName(), controls[i]);
        EXPECT_EQ(window()->indexOfChild(control), 1 + i);
    }

    // Row by row, as a reader walks it.
    for (int index = 0; index < 81; ++index) {
        const int row = index / 9;
        const int col = index % 9;
        QAccessibleInterface *child = table()->child(index);
        ASSERT_NE(child, nullptr) << index;
        EXPECT_EQ(child, grid->cellAt(row, col)) << index;
        EXPECT_EQ(child->role(), QAccessible::Cell);
        EXPECT_EQ(child->parent(), table());
        EXPECT_EQ(table()->indexOfChild(child), index);
        EXPECT_EQ(child->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(child->tableCellInterface()->columnIndex(), col);
        EXPECT_EQ(child->text(QAccessible::Name),
            QString("row %1, column %2: empty").arg(row + 1).arg(col + 1));
    }
    EXPECT_EQ(cell(2, 7)->text(QAccessible::Description), "r8c3");
    EXPECT_EQ(cell(7, 2)->text(QAccessible::Description), "r3c8");
}

TEST_F(AccessibilityTest, CellsLieWhereTheyAreDrawn)
{
    const QRect cell27(form->mapToGlobal(QPoint(120, 420)), QSize(60, 60));
    EXPECT_EQ(cell(2, 7)->rect(), cell27);
    EXPECT_EQ(table()->rect(), QRect(form->mapToGlobal(QPoint(0, 0)), QSize(540, 540)));
    const QPoint inside = cell27.topLeft() + QPoint(59, 1);
    EXPECT_EQ(window()->childAt(inside.x(), inside.y()), table());
    EXPECT_EQ(table()->childAt(inside.x(), inside.y()), cell(2, 7));
    const QPoint kresli = form->mapToGlobal(QPoint(600, 30));
    EXPECT_EQ(window()->childAt(kresli.x(), kresli.y())->object()->objectName(), "Button1");
}

struct NameCase
{
    std::string name;
    std::function<void(TCell &)> fill;
    const char *expected; // for the cell at column 2, row 7
};

void PrintTo(const NameCase &c, std::ostream *out)
{
    *out << c.name;
}

class CellNames : public AccessibilityTest, public ::testing::WithParamInterface<NameCase>
{ };

TEST_P(CellNames, SayWhereTheCellIsAndWhatTheBoardShowsInIt)
{
    GetParam().fill(Board[2][7]);
    EXPECT_EQ(nameOf(2, 7), GetParam().expected);
    EXPECT_EQ(nameOf(7, 2), "row 3, column 8: empty");
}

INSTANTIATE_TEST_SUITE_P(Contents, CellNames,
    ::testing::Values(NameCase { "Empty", [](TCell &) {}, "row 8, column 3: empty" },
        NameCase { "Digit", [](TCell &c) { c.Value = 5; }, "row 8, column 3: 5" },
        NameCase { "Marks",
            [](TCell &c) {
                c.Candidates[1] = 1;
                c.Candidates[2] = 1;
                c.Candidates[5] = 1;
            },
            "row 8, column 3: empty, pencil marks 1 2 5" },
        NameCase { "OneMarkOfAnyNonZeroFlag", [](TCell &c) { c.Candidates[9] = 7; },
            "row 8, column 3: empty, pencil mark 9" },
        NameCase { "DigitHidesItsMarks",
            [](TCell &c) {
                c.Value = 7;
                c.Candidates[3] = 1;
            },
            "row 8, column 3: 7" },
        NameCase { "NumberFromAFile", [](TCell &c) { c.Value = 12; }, "row 8, column 3: 12" },
        NameCase { "LargestNumber", [](TCell &c) { c.Value = 65535; }, "row 8, column 3: 65535" }),
    [](const auto &info) { return info.param.name; });

TEST_F(AccessibilityTest, APressAndAKeyRenameTheCellTheyEdit)
{
    listen();
    control<QLineEdit>("Edit1")->setFocus();
    press(Qt::RightButton, squareOf(2, 7, 5));
    EXPECT_EQ(QApplication::focusWidget(), form.get()) << "the press gave the window the keys";
    EXPECT_EQ(nameOf(2, 7), "row 8, column 3: 5");
    EXPECT_EQ(nameOf(7, 2), "row 3, column 8: empty");
    type(Qt::Key_Home, Qt::ControlModifier);
    type(Qt::Key_Right);
    type(Qt::Key_Right);
    for (int i = 0; i < 7; ++i)
        type(Qt::Key_Down);
    type(Qt::Key_4, Qt::ShiftModifier);
    EXPECT_EQ(nameOf(2, 7), "row 8, column 3: empty, pencil mark 4");
    press(Qt::LeftButton, squareOf(2, 7, 8));
    EXPECT_EQ(nameOf(2, 7), "row 8, column 3: empty, pencil marks 4 8");
    const std::vector<CellEvent> renamed = heardOf(QAccessible::NameChanged);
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
        heard.clear();
        type(move.key, move.modifiers);
        const std::vector<CellEvent> focus = heardOf(QAccessible::Focus);
        ASSERT_EQ(focus.size(), 1u) << move.name;
        EXPECT_EQ(focus[0].cell, move.to) << move.name;
        EXPECT_EQ(focus[0].name, move.name);
        QAccessibleInterface *focused = cell(move.to.first, move.to.second);
        EXPECT_EQ(table()->focusChild(), focused) << move.name;
        EXPECT_EQ(window()->focusChild(), focused) << move.name;
        EXPECT_TRUE(focused->state().focused) << move.name;
        if (move.to.first != move.to.second) {
            EXPECT_FALSE(cell(move.to.second, move.to.first)->state().focused) << move.name;
        }
    }
    // In an edit box the keys are its own: the board has no focused cell.
    control<QLineEdit>("Edit2")->setFocus();
    EXPECT_EQ(table()->focusChild(), nullptr);
    EXPECT_FALSE(cell(0, 7)->state().focused);
}

struct ChangeCase
{
    std::string name;
    std::function<void(AccessibilityTest &)> change;
    std::set<Cell> changed; // empty: every cell that differs afterwards
};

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
    TempDir dir;
};

TEST_P(ChangesTold, EachChangedCellAndNoOtherIsRenamed)
{
    // A start whose transpose differs.
    Board[2][7].Value = 4;
    Board[6][1].Candidates[3] = 1;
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
        EXPECT_TRUE(told.insert(event.cell).second) << "told twice";
        EXPECT_EQ(event.name, nameOf(event.cell.first, event.cell.second))
            << "told before the change";
    }
    EXPECT_EQ(told, expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangesTold,
    ::testing::Values(ChangeCase { "RightPress",
                          [](AccessibilityTest &t) { t.press(Qt::RightButton, squareOf(7, 2, 9)); },
                          { { 7, 2 } } },
        ChangeCase { "LeftPressOnADigit",
            [](AccessibilityTest &t) { t.press(Qt::LeftButton, squareOf(2, 7, 1)); },
            { { 2, 7 } } },
        ChangeCase { "Key",
            [](AccessibilityTest &t) {
                t.type(Qt::Key_Down);
                t.type(Qt::Key_3);
            },
            { { 0, 1 } } },
        ChangeCase {
            "Clear", [](AccessibilityTest &t) { t.click("Button2"); }, { { 2, 7 }, { 6, 1 } } },
        ChangeCase { "Moznosti", [](AccessibilityTest &t) { t.click("Button5"); }, {} },
        ChangeCase { "Load",
            [](AccessibilityTest &t) {
                TBoard loaded {};
                loaded[2][7].Value = 4;
                loaded[0][8].Value = 9;
                loaded[3][3].Candidates[7] = 2;
                t.openDialog->answer
                    = QString::fromStdString(static_cast<ChangesTold &>(t).boardFile(loaded));
                t.click("Button4");
            },
            { { 6, 1 }, { 0, 8 }, { 3, 3 } } },
        ChangeCase { "Paste",
            [](AccessibilityTest &t) {
                // 81 cells row by row: a 7 at row 2, column 6 and the 4 where it was.
                QString text(81, '.');
                text[1 * 9 + 6] = '7';
                text[7 * 9 + 2] = '4';
                QGuiApplication::clipboard()->setText(text);
                t.type(Qt::Key_V, Qt::ControlModifier);
            },
            { { 6, 1 } } },
        ChangeCase { "UndoOfAClear",
            [](AccessibilityTest &t) {
                t.click("Button2");
                heard.clear();
                t.type(Qt::Key_Z, Qt::ControlModifier);
            },
            // Undo came back to the start: the cells Clear changed are told again.
            { { 2, 7 }, { 6, 1 } } },
        ChangeCase { "Redo",
            [](AccessibilityTest &t) {
                t.press(Qt::RightButton, squareOf(7, 2, 9));
                t.type(Qt::Key_Z, Qt::ControlModifier);
                heard.clear();
                t.type(Qt::Key_Y, Qt::ControlModifier);
            },
            { { 7, 2 } } }),
    [](const auto &info) { return info.param.name; });

TEST_F(AccessibilityTest, NothingIsLookedUpWhileNoAssistiveToolListens)
{
    ASSERT_FALSE(QAccessible::isActive());
    boardLookups = 0;
    QAccessible::installFactory(countBoardLookups);
    press(Qt::RightButton, squareOf(2, 7, 5));
    type(Qt::Key_Right);
    type(Qt::Key_6);
    type(Qt::Key_Z, Qt::ControlModifier);
    click("Button5");
    QAccessible::removeFactory(countBoardLookups);
    EXPECT_EQ(Board[2][7].Value, 5) << "the edits were made";
    EXPECT_EQ(boardLookups, 0);
}

struct ControlCase
{
    const char *objectName;
    const char *caption; // what the control shows
    const char *accessibleName;
};

void PrintTo(const ControlCase &c, std::ostream *out)
{
    *out << c.objectName;
}

class ControlTexts : public AccessibilityTest, public ::testing::WithParamInterface<ControlCase>
{ };

TEST_P(ControlTexts, KeepTheirCaptionsAndSayWhatTheyDo)
{
    const ControlCase &expected = GetParam();
    QWidget *widget = control<QWidget>(expected.objectName);
    ASSERT_NE(widget, nullptr);
    if (auto *button = qobject_cast<QPushButton *>(widget))
        EXPECT_EQ(button->text(), expected.caption);
    else
        EXPECT_EQ(static_cast<QLineEdit *>(widget)->text(), expected.caption);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    EXPECT_EQ(accessible->text(QAccessible::Name), expected.accessibleName);
    const QString description = accessible->text(QAccessible::Description);
    EXPECT_FALSE(description.isEmpty());
    EXPECT_NE(description, expected.caption);
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlTexts,
    ::testing::Values(ControlCase { "Button1", "Kresli", "Kresli" },
        ControlCase { "Button2", "Clear", "Clear" }, ControlCase { "Button3", "SAVE", "SAVE" },
        ControlCase { "Button4", "LOAD", "LOAD" },
        ControlCase { "Button5", "Moznosti", "Moznosti" },
        ControlCase { "Button6", "Kontrola", "Kontrola" },
        ControlCase { "Edit1", "Edit1", "Last press" },
        ControlCase { "Edit2", "Edit2", "Repeated digits" }),
    [](const auto &info) { return std::string(info.param.objectName); });

} // namespace
