// F1's help in a window of its own: it fits the screen's free area (ctest
// runs it again on a 1366x768 screen), scrolls, closes by Escape and by its
// Close button's key, and its paragraphs wrap by themselves.
#include "form_fixture.h"
#include "help_window.h"

#include <QDialogButtonBox>
#include <QScreen>
#include <QScrollBar>

namespace {

class HelpWindowTest : public FormTest
{
protected:
    HelpWindowTest() { form->setFocus(); }
    std::optional<QString> openHelp(const std::function<void(QDialog *)> &look = {})
    {
        return watchForHelpWindow([&] { QTest::keyClick(form.get(), Qt::Key_F1); }, look);
    }
};

TEST_F(HelpWindowTest, FitsTheScreenAndScrollsToItsEnd)
{
    bool looked = false;
    openHelp([&](QDialog *window) {
        looked = true;
        EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
            << window->frameGeometry().height();
        auto *text = window->findChild<QPlainTextEdit *>(QStringLiteral("HelpText"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->isReadOnly());
        QScrollBar *bar = text->verticalScrollBar();
        EXPECT_TRUE(bar->isVisible()) << "the help is longer than its window";
        EXPECT_EQ(bar->value(), 0);
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        EXPECT_GT(bar->value(), 0);
        EXPECT_EQ(bar->value(), bar->maximum());
    });
    EXPECT_TRUE(looked);
}

// A paragraph is one line, which the window wraps; a line of a list is an
// item of its own. Either way a line ends as a sentence or a heading does.
TEST_F(HelpWindowTest, ItsParagraphsAreNotBrokenByHand)
{
    const auto text = openHelp();
    ASSERT_TRUE(text.has_value());
    for (const QString &line : text->split('\n'))
        EXPECT_TRUE(line.isEmpty() || line.endsWith('.') || line.endsWith(':'))
            << line.toStdString();
    EXPECT_TRUE(text->contains("Very hard: jellyfish, remote pairs, skyscraper, two-string kite, "
                               "turbot fish, empty rectangle, finned and sashimi fish, W-wing"));
}

struct HelpCloseCase
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class HelpWindowCloses : public HelpWindowTest, public ::testing::WithParamInterface<HelpCloseCase>
{ };

TEST_P(HelpWindowCloses, ByItsKeyAndTheBoardStaysAsItWas)
{
    Board[2][7].Value = 4;
    const TBoard before = Board;
    bool closed = false;
    openHelp([&](QDialog *window) {
        // A button's key clicks it as a click is shown: on a timer. On a loaded machine
        // the first key can come before its shortcut takes effect, so it is given a few times.
        for (int tries = 0; tries < 3 && window->isVisible(); ++tries) {
            QTest::keyClick(window->focusWidget(), GetParam().key, GetParam().modifiers);
            closed = QTest::qWaitFor([window] { return !window->isVisible(); }, 1000);
        }
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(boardIs(before));
    EXPECT_FALSE(form->game().cursorShown());
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpWindowCloses,
    ::testing::Values(HelpCloseCase { "Escape", Qt::Key_Escape, Qt::NoModifier },
        HelpCloseCase { "AltC", Qt::Key_C, Qt::AltModifier }),
    [](const auto &info) { return info.param.name; });

} // namespace
