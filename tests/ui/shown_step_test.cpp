// A hint's step as the board shows it while the box is open: its pattern's
// cells tinted, the marks it strikes in red, the digit it places in green,
// a chain's nodes in the tints of their links; and the board as before once
// the box closes. The nudge shows nothing until asked for the step.
#include "form_fixture.h"
#include "highlight_faces.h"
#include "modal_watch.h"
#include "step_faces.h"
#include "window_style.h"

#include <QClipboard>
#include <QMessageBox>
#include <QPalette>
#include <QTimer>

#include <set>
#include <utility>

namespace {

using step_faces::ShownStep;

// Cells as solvers name them, row and column from 1; as (column, row) here.
constexpr QPoint rc(int row, int col)
{
    return QPoint(col - 1, row - 1);
}

class ShownStepTest : public FormTest
{
protected:
    ShownStepTest()
    {
        form->setFocus();
        click("Button1");
    }
    // Every digit a puzzle's text puts on the board is a given.
    void paste(const char *text)
    {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
        givens = given_ink::ofBoard(Board);
    }
    // Presses the key and answers each message box it opens in turn: the
    // answer looks at the box and the board, and names the button to press.
    void keyAndAnswer(Qt::KeyboardModifiers modifiers,
        std::vector<std::function<QString(QMessageBox *)>> answers) const
    {
        QTimer poll;
        poll.setInterval(5);
        std::size_t next = 0;
        const auto answer = [&](QMessageBox *box) {
            if (!box || box->property("answered").toBool() || next == answers.size())
                return;
            box->setProperty("answered", true);
            const QString chosen = answers[next++](box);
            for (QAbstractButton *button : box->buttons())
                if (button->text() == chosen)
                    return button->click();
            box->reject();
        };
        QObject::connect(&poll, &QTimer::timeout,
            [&] { answer(qobject_cast<QMessageBox *>(QApplication::activeModalWidget())); });
        poll.start();
        QTest::keyClick(form.get(), Qt::Key_H, modifiers);
        answer(openHintBox()); // Hint's own box is not modal: still open
        EXPECT_EQ(next, answers.size()) << "boxes answered";
    }
    std::string mismatches(const ShownStep &step) const
    {
        return step_faces::stepMismatches(form->boardImage(), step, givens);
    }
};

// The solution with r2c2 empty: a full house, 7, and no marks anywhere.
const char *const OneEmpty
    = "5346789126.2195348198342567859761423426853791713924856961537284287419635345286179";

TEST_F(ShownStepTest, APlacementShowsItsDigitInGreenOnItsTintedCell)
{
    paste(OneEmpty);
    const QImage before = form->boardImage();
    QString said;
    keyAndAnswer(Qt::ControlModifier, { [&](QMessageBox *box) {
        said = box->text();
        EXPECT_EQ(mismatches({ { rc(2, 2) }, std::pair(rc(2, 2), 7), {}, {}, {} }), "");
        return QStringLiteral("OK");
    } });
    EXPECT_EQ(said, "Full house: r2c2 is the last empty cell of box 1, so it is 7");
    EXPECT_EQ(form->boardImage(), before);
}

const ShownStep Pointing { { rc(2, 7), rc(2, 9) }, std::nullopt,
    { { rc(2, 1), 7 }, { rc(2, 3), 7 } }, {}, {} };

TEST_F(ShownStepTest, AnEliminationShowsItsPatternAndStrikesItsMarksInRed)
{
    paste(PointingMarks);
    const TBoard before = Board;
    keyAndAnswer(Qt::ControlModifier, { [&](QMessageBox *box) {
        EXPECT_EQ(
            box->text(), "Pointing: in box 3, 7 lies only in row 2, so it goes from r2c1, r2c3");
        EXPECT_EQ(mismatches(Pointing), "");
        return QStringLiteral("&Apply");
    } });
    EXPECT_EQ(Board[0][1].Candidates[7], 0);
    EXPECT_EQ(Board[2][1].Candidates[7], 0);
    EXPECT_EQ(mismatchesOn(highlight_faces::facesOf(0, cursorCell())), "")
        << "the step is no longer shown, the cursor on its first cell";
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(boardIs(before)) << "one undo step";
}

TEST_F(ShownStepTest, AChainShowsItsNodesInTheTintsOfTheirLinks)
{
    paste(XyChainMarks);
    const QImage before = form->boardImage();
    keyAndAnswer(Qt::ControlModifier, { [&](QMessageBox *) {
        EXPECT_EQ(mismatches({ { rc(6, 2), rc(6, 8), rc(7, 8), rc(9, 2) }, std::nullopt,
                      { { rc(7, 1), 9 }, { rc(9, 8), 9 } },
                      { { rc(7, 8), 7 }, { rc(6, 8), 1 }, { rc(6, 2), 8 }, { rc(9, 2), 9 } },
                      { { rc(7, 8), 9 }, { rc(6, 8), 7 }, { rc(6, 2), 1 }, { rc(9, 2), 8 } } }),
            "");
        return QStringLiteral("OK");
    } });
    EXPECT_EQ(form->boardImage(), before) << "closed without applying: as before";
}

TEST_F(ShownStepTest, TheNudgeNamesTheTechniqueAloneThenShowsTheStep)
{
    paste(PointingMarks);
    const QImage before = form->boardImage();
    QStringList buttons;
    keyAndAnswer(Qt::ControlModifier | Qt::ShiftModifier,
        { [&](QMessageBox *box) {
             EXPECT_EQ(box->text(), "Look for pointing candidates in box 3");
             EXPECT_EQ(form->boardImage(), before) << "nothing shown yet";
             return QStringLiteral("&Show the step");
         },
            [&](QMessageBox *box) {
                EXPECT_TRUE(box->text().startsWith("Pointing: in box 3"))
                    << box->text().toStdString();
                EXPECT_EQ(mismatches(Pointing), "");
                for (QAbstractButton *button : box->buttons())
                    buttons << button->text();
                return QStringLiteral("OK");
            } });
    EXPECT_TRUE(buttons.contains("&Apply"));
    EXPECT_EQ(form->boardImage(), before);
}

struct Theme
{
    const char *name;
    QColor face, highlight, link, visitedLink;
};

void PrintTo(const Theme &theme, std::ostream *out)
{
    *out << theme.name;
}

class StepColours : public ::testing::TestWithParam<Theme>
{ };

// On every face the step uses, black, its red and its green keep 4.5:1, and the tints differ.
TEST_P(StepColours, ReadOnEveryFaceTheyUse)
{
    const QPalette saved = QGuiApplication::palette();
    QPalette theme = saved;
    for (QPalette::ColorRole role : { QPalette::Button, QPalette::Window, QPalette::Base })
        theme.setColor(role, GetParam().face);
    theme.setColor(QPalette::Highlight, GetParam().highlight);
    theme.setColor(QPalette::Link, GetParam().link);
    theme.setColor(QPalette::LinkVisited, GetParam().visitedLink);
    QApplication::setPalette(theme);
    const std::set<QRgb> faces = { boardFaceColor().rgb(), patternFaceColor().rgb(),
        nodeFaceColor(NodeTint::Strong).rgb(), nodeFaceColor(NodeTint::Weak).rgb() };
    EXPECT_EQ(faces.size(), 4u);
    for (QRgb face : faces) {
        EXPECT_GE(step_faces::contrast(face, qRgb(0, 0, 0)), 4.5);
        EXPECT_GE(step_faces::contrast(struckInkColor(QColor(face)).rgb(), face), 4.5);
        EXPECT_GE(step_faces::contrast(placedInkColor(QColor(face)).rgb(), face), 4.5);
    }
    QApplication::setPalette(saved);
}

INSTANTIATE_TEST_SUITE_P(Themes, StepColours,
    ::testing::Values(Theme { "Light", QColor(239, 239, 239), QColor(48, 140, 198),
                          QColor(0, 0, 255), QColor(255, 0, 255) },
        Theme { "Dark", QColor(53, 53, 53), QColor(42, 130, 218), QColor(42, 130, 218),
            QColor(180, 100, 220) },
        Theme { "DarkAndDeep", QColor(30, 30, 30), QColor(0, 0, 128), QColor(0, 0, 90),
            QColor(90, 0, 90) }),
    [](const auto &info) { return info.param.name; });

} // namespace
