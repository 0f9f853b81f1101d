/*
 * Checks, through Qt's accessibility interfaces, how the form looks to a screen reader: the board
 * as a 9 by 9 table first, then the controls in Tab order, then a status bar holding one
 * notification. Each test starts from AccessibilityTest, which clicks Button1 and focuses the
 * form. A test that calls listen() gets Qt's accessibility updates in the fixture's shared
 * vectors, and forget() and newsTold() empty them. Parameterised suites cover cell names for many
 * kinds of cell content, and the captions, names and descriptions of every control.
 */
#include "accessibility_fixture.h"
#include "board_file.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <string>

namespace {

TEST_F(AccessibilityTest, TheBoardIsATableOfNineRowsOfNineCellsBeforeTheControlsAndTheNews)
{
    ASSERT_NE(table(), nullptr);
    // The table interface takes cellAt(row, col), while the fixture's cell() takes (col, row) as
    // Board does.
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
    // One child for the table, one per control and one for the status bar, so adding a control
    // changes this count and moves the bar's index.
    ASSERT_EQ(window()->childCount(), 1 + int(std::size(controls)) + 1);
    for (int i = 0; i < int(std::size(controls)); ++i) {
        QAccessibleInterface *control = window()->child(1 + i);
        ASSERT_NE(control, nullptr) << i;
        EXPECT_EQ(control->object()->objectName(), controls[i]);
        EXPECT_EQ(window()->indexOfChild(control), 1 + i);
    }
    // Last, the status bar with the news: one notification, silent until a change.
    QAccessibleInterface *bar = window()->child(window()->childCount() - 1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(bar->parent(), window());
    EXPECT_EQ(window()->indexOfChild(bar), window()->childCount() - 1);
    ASSERT_EQ(bar->childCount(), 1);
    EXPECT_EQ(bar->child(0)->role(), QAccessible::Notification);
    EXPECT_EQ(bar->child(0)->parent(), bar);
    EXPECT_EQ(bar->indexOfChild(bar->child(0)), 0);
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), "");

    // Row by row, as a reader walks it.
    for (int index = 0; index < 81; ++index) {
        // The children are row-major. For example, index 20 gives row 2, column 2, so a reader
        // stepping through children moves along each row.
        const int row = index / 9;
        const int col = index % 9;
        QAccessibleInterface *child = table()->child(index);
        ASSERT_NE(child, nullptr) << index;
        EXPECT_EQ(child, grid->cellAt(row, col)) << index;
        // Items of the table, which Orca reads one at a time, not row by row.
        EXPECT_EQ(child->role(), QAccessible::ListItem);
        EXPECT_EQ(child->parent(), table());
        EXPECT_EQ(table()->indexOfChild(child), index);
        EXPECT_EQ(child->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(child->tableCellInterface()->columnIndex(), col);
        // An empty cell's name gives its position counted from 1: index 0 is "row 1, column 1:
        // empty".
        EXPECT_EQ(child->text(QAccessible::Name),
            QString("row %1, column %2: empty").arg(row + 1).arg(col + 1));
        // A reader says a description after the name at every move.
        EXPECT_EQ(child->text(QAccessible::Description), "") << index;
    }
}

TEST_F(AccessibilityTest, CellsLieWhereTheyAreDrawn)
{
    // Cell (2, 7) starts at 2*60 and 7*60 in form coordinates, so cells are 60 pixels square and
    // the board is 9*60 = 540 wide.
    const QRect cell27(form->mapToGlobal(QPoint(120, 420)), QSize(60, 60));
    EXPECT_EQ(cell(2, 7)->rect(), cell27);
    EXPECT_EQ(table()->rect(), QRect(form->mapToGlobal(QPoint(0, 0)), QSize(540, 540)));
    // Offset 59 is the last pixel column of the 60-wide cell, so hit testing must still give cell
    // (2, 7) and not the cell to its right.
    const QPoint inside = cell27.topLeft() + QPoint(59, 1);
    EXPECT_EQ(window()->childAt(inside.x(), inside.y()), table());
    EXPECT_EQ(table()->childAt(inside.x(), inside.y()), cell(2, 7));
    // A point to the right of the 540-pixel board falls on the first control.
    const QPoint kresli = form->mapToGlobal(QPoint(600, 30));
    EXPECT_EQ(window()->childAt(kresli.x(), kresli.y())->object()->objectName(), "Button1");
}

// A pasted puzzle's digits are told as givens, and why an edit leaves one;
// the same digits from a board file are the user's.
TEST_F(AccessibilityTest, GivensAreToldAsGivens)
{
    listen();
    QGuiApplication::clipboard()->setText(Puzzle);
    type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(nameOf(1, 6), "row 7, column 2: given 6");
    EXPECT_EQ(nameOf(0, 6), "row 7, column 1: empty");
    // After Ctrl+Home, the Delete and the 7 land on a cell the test expects to be a given.
    // forget() drops any news from the Delete, so only the 7's refusal is left.
    type(Qt::Key_Home, Qt::ControlModifier);
    type(Qt::Key_Delete);
    forget();
    type(Qt::Key_7);
    EXPECT_EQ(newsTold(),
        std::vector<QString> { "This digit is given by the puzzle and cannot be changed." });

    // The same digits written as a board file and pasted count as the user's, so the name loses
    // "given".
    QGuiApplication::clipboard()->setText(QString::fromStdString(formatBoardFile(Board)));
    type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(nameOf(1, 6), "row 7, column 2: 6");
}

// fill changes the cell at Board[2][7]. Names count from 1, so each expected name says "row 8,
// column 3".
struct NameCase
{
    std::string name;
    std::function<void(TCell &)> fill;
    const char *expected; // for the cell at column 2, row 7
};

// Makes gtest print the case's name instead of the struct's bytes when a case fails.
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
    // The transposed cell stays empty, which shows that column and row are not swapped.
    EXPECT_EQ(nameOf(7, 2), "row 3, column 8: empty");
}

INSTANTIATE_TEST_SUITE_P(Contents, CellNames,
    ::testing::Values(NameCase { "Empty", [](TCell &) {}, "row 8, column 3: empty" },
        NameCase { "Digit", [](TCell &c) { c.Value = 5; }, "row 8, column 3: 5" },
        NameCase { "Marks",
            [](TCell &c) {
                // Candidates is indexed by digit, and the marks are spoken in rising order.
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
    // A button's caption is its text(). Any other control here is read as a line edit.
    if (auto *button = qobject_cast<QPushButton *>(widget))
        EXPECT_EQ(button->text(), expected.caption);
    else
        EXPECT_EQ(static_cast<QLineEdit *>(widget)->text(), expected.caption);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    EXPECT_EQ(accessible->text(QAccessible::Name), expected.accessibleName);
    // The description must exist and must say more than the caption.
    const QString description = accessible->text(QAccessible::Description);
    EXPECT_FALSE(description.isEmpty());
    EXPECT_NE(description, expected.caption);
}

// Each button's accessible name is its caption. Each edit shows its object name but is named by
// what it reports.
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
