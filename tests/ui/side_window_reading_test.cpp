// The workbench's windows as a screen reader hears them: what it is told
// last as a window opens is its list's first line, the next line as the
// focus moves down, and closing the window gives the keys back to the board,
// whose cell it is told again. Orca itself hears them in orca_test.sh.
#include "accessibility_fixture.h"
#include "hand_worked_paths.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QDialogButtonBox>

namespace {

constexpr int LinesWaitMs = 60'000; // the path is worked out beside the window

struct ReadWindow
{
    const char *name;
    Qt::KeyboardModifiers opens; // with J
    const char *list;
    const char *firstLine;
    const char *secondLine;
};

void PrintTo(const ReadWindow &c, std::ostream *out)
{
    *out << c.name;
}

class SideWindowReading : public AccessibilityTest, public ::testing::WithParamInterface<ReadWindow>
{
protected:
    // The last name told to take the focus, once Qt has told what is pending.
    static QString lastFocus()
    {
        QCoreApplication::processEvents();
        return focusHeard.empty() ? QString() : focusHeard.back();
    }
    QAbstractItemView *list() const
    {
        return form->findChild<QAbstractItemView *>(GetParam().list);
    }
};

// The puzzle of four empty cells in box 1: the path's first step is the hidden
// single 3 in r1c2 (box 1 scanned first), then r1c1's full house; every step
// now lists the hidden singles first, under their technique, box 1's 3 first.
TEST_P(SideWindowReading, ItsFirstLineIsToldLastAndClosingGoesBackToTheBoard)
{
    const ReadWindow &c = GetParam();
    QGuiApplication::clipboard()->setText(hand_worked::FourEmpty);
    type(Qt::Key_V, Qt::ControlModifier);
    type(Qt::Key_F6); // the cursor shown, on r1c1
    listen();
    type(Qt::Key_J, c.opens);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return list() && list()->model()->rowCount() > 0; }, LinesWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return lastFocus() == c.firstLine; }, 1000))
        << lastFocus().toStdString();
    EXPECT_TRUE(list()->selectionModel()->selectedIndexes().isEmpty()) << "told, not chosen";
    type(Qt::Key_Down);
    EXPECT_EQ(lastFocus(), QString(c.secondLine));

    heard.clear();
    list()->window()->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }, 1000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !heardOf(QAccessible::Focus).empty(); }, 1000));
    const std::vector<CellEvent> told = heardOf(QAccessible::Focus);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().cell, Cell(0, 0));
    EXPECT_EQ(told.back().name, "row 1, column 1: empty");
}

INSTANTIATE_TEST_SUITE_P(Workbench, SideWindowReading,
    ::testing::Values(ReadWindow { "SolutionPath", Qt::ControlModifier, "PathSteps",
                          "1. Hidden single: r1c2 = 3", "2. Full house: r1c1 = 5" },
        ReadWindow { "EveryStep", Qt::ControlModifier | Qt::ShiftModifier, "EveryStepList",
            "Hidden single (4)", "in box 1: r1c2=3" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
