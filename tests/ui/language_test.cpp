// The program in the user's language: ctest runs these under the LANG of each
// language the build lists, of C and of a language without a translation
// (TEST_LANGUAGE names which texts to expect), with the translations the build
// made. The window's fixed texts stay as they are in every language.
#include "explanation.h"
#include "form_fixture.h"
#include "hand_worked_paths.h"
#include "help_window.h"
#include "locale_translators.h"
#include "modal_watch.h"
#include "temp_dir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>

#include <map>
#include <string>

namespace {

// What a user reads, written out here by hand for each language.
struct LanguageTexts
{
    QString undoEntry; // the menu's entry, with its key
    QString undoHelp; // the F1 help's line for the key
    QString noMistakes; // Check on a pasted puzzle with no mistakes
    QString firstHint; // Hint on that puzzle, its first sentence
    QString notAPuzzle; // the refusal of prose pasted
    QString qtLookIn; // a text of Qt's own, from its file dialog
    // the nudges of a contradiction chain struck in box 2 and of a finned X-wing on the 4s,
    // their names lowered inside the sentence
    QString chainNudge;
    QString finnedNudge;
    // the solution path of the hand-worked X-wing puzzle: its first line, and its summary
    // but for the rating
    QString pathFirstLine;
    QString pathLevel;
    QString pathSteps;
};

const std::map<std::string, LanguageTexts> Expected = {
    { "en",
        { "Undo\tCtrl+Z", "Ctrl+Z: undo", "No mistakes so far.",
            "Hidden single: in box 2, 8 fits only in r1c6",
            "The text is not a puzzle: expected 81 cells (digits 1-9, with 0 or . for an empty "
            "cell), or a pencil-mark grid of 9 rows of 9 cells; found the character 'D' on line "
            "1.",
            "Look in:", "Look for a contradiction chain in box 2",
            "Look for a finned X-wing on the 4s", "1. X-wing on 1: r1c9<>1, r4c1<>1, r8c1<>1",
            "Level: Hard. Hardest step: X-wing, step 1.", "19 steps: singles 18, fish 1" } },
    { "sk",
        { "Späť\tCtrl+Z", "Ctrl+Z: vrátiť posledný krok späť", "Zatiaľ bez chýb.",
            "Skrytý singel: vo štvorci 2 môže byť 8 iba v políčku r1c6",
            "Text nie je sudoku: očakáva sa 81 políčok (číslice 1-9, 0 alebo . pre prázdne "
            "políčko) alebo mriežka kandidátov s 9 riadkami po 9 políčok; na riadku 1 sa našiel "
            "znak 'D'.",
            "Hľadať v:", "Hľadajte techniku „reťazec vedúci k sporu“ vo štvorci 2",
            "Hľadajte techniku „finned X-wing“ pre číslicu 4",
            "1. X-wing pre číslicu 1: r1c9<>1, r4c1<>1, r8c1<>1",
            "Obťažnosť: Ťažká. Najťažší krok: X-wing, krok 1.", "19 krokov: singly 18, ryby 1" } },
    { "cs",
        { "Zpět\tCtrl+Z", "Ctrl+Z: vrátit zpět", "Zatím žádné chyby.",
            "Skrytý singl: ve čtverci 2 může být číslice 8 jen v r1c6",
            "Text není sudoku: očekává se 81 políček (číslice 1–9, prázdné políčko jako 0 nebo .) "
            "nebo mřížka s kandidáty o 9 řádcích po 9 políčkách; na řádku 1 byl nalezen znak 'D'.",
            "Hledat v:", "Zkuste techniku „řetězec vedoucí ke sporu“ ve čtverci 2",
            "Zkuste techniku „finned X-wing“ pro číslici 4",
            "1. X-wing pro číslici 1: r1c9<>1, r4c1<>1, r8c1<>1",
            "Obtížnost: Těžká. Nejtěžší krok: X-wing, krok 1.", "19 kroků: singly 18, ryby 1" } },
};

// The translations are installed before the window is made, as the program does.
struct TranslatedProgram
{
    TranslatedProgram() { installTranslations(QStringLiteral(SUDOKU_BUILD_TRANSLATIONS)); }
    ~TranslatedProgram() { removeTranslations(); }
};

class Language : private TranslatedProgram, public FormTest
{
protected:
    void SetUp() override
    {
        const char *language = std::getenv("TEST_LANGUAGE");
        if (!language)
            GTEST_SKIP() << "runs under the languages' own ctest entries";
        ASSERT_TRUE(Expected.count(language)) << "no texts for " << language;
        texts = Expected.at(language);
        form->setFocus();
    }
    std::optional<MessageBoxSeen> keyBox(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        return watchForMessageBox([&] { QTest::keyClick(form.get(), key, modifiers); });
    }
    QStringList menuEntries()
    {
        return menuOpenedBy([&] { QTest::keyClick(form.get(), Qt::Key_Menu); });
    }

    LanguageTexts texts;
};

TEST_F(Language, TheMenuAndTheHelpSpeakIt)
{
    EXPECT_TRUE(menuEntries().contains(texts.undoEntry)) << menuEntries().join(" | ").toStdString();
    const auto help = watchForHelpWindow([&] { QTest::keyClick(form.get(), Qt::Key_F1); });
    ASSERT_TRUE(help.has_value());
    EXPECT_TRUE(help->contains(texts.undoHelp)) << help->toStdString();
    // Its paragraphs unbroken, as in English: every line ends a sentence or a heading.
    for (const QString &line : help->split('\n'))
        EXPECT_TRUE(line.isEmpty() || line.endsWith('.') || line.endsWith(':'))
            << line.toStdString();
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), texts.qtLookIn);
}

TEST_F(Language, CheckHintAndPasteSpeakIt)
{
    QGuiApplication::clipboard()->setText(Puzzle);
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    const auto check = keyBox(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(check.has_value());
    EXPECT_EQ(check->text, texts.noMistakes);
    const auto hint = keyBox(Qt::Key_H, Qt::ControlModifier);
    ASSERT_TRUE(hint.has_value());
    EXPECT_EQ(hint->text.section('\n', 0, 0), texts.firstHint);
    QGuiApplication::clipboard()->setText("Dear reader, no puzzle today.");
    const auto refusal = keyBox(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->text, texts.notAPuzzle);
}

TEST_F(Language, NudgesLowerTheNamesAsTheLanguageDoes)
{
    using solver::Technique;
    const solver::Step chain { Technique::ContradictionChain, {}, { 7 }, {}, std::nullopt,
        { { 14, 7 } }, {}, { { { { 14, 7 } } } } }; // r2c6
    const solver::Step finned { Technique::FinnedXWing, {}, { 4 }, { 1, 6 }, std::nullopt,
        { { 19, 4 } } }; // r3c2
    EXPECT_EQ(QString::fromStdString(solver::nudge(chain)), texts.chainNudge);
    EXPECT_EQ(QString::fromStdString(solver::nudge(finned)), texts.finnedNudge);
}

TEST_F(Language, TheSolutionPathSpeaksIt)
{
    QGuiApplication::clipboard()->setText(hand_worked::XWingPuzzle);
    QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(form.get(), Qt::Key_J, Qt::ControlModifier);
    auto *steps = form->findChild<QListWidget *>("PathSteps");
    ASSERT_NE(steps, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps->count() == 19; }, 60'000));
    EXPECT_EQ(steps->item(0)->text(), texts.pathFirstLine);
    const QStringList summary = form->findChild<QLabel *>("PathSummary")->text().split('\n');
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary[0], texts.pathLevel);
    EXPECT_EQ(summary[2], texts.pathSteps);
}

TEST_F(Language, TheWindowsOwnTextsStayAsTheyAre)
{
    EXPECT_EQ(form->windowTitle(), "Form1");
    EXPECT_EQ(control<QPushButton>("Button1")->text(), "Kresli");
    EXPECT_EQ(control<QPushButton>("Button2")->text(), "Clear");
    EXPECT_EQ(control<QPushButton>("Button4")->text(), "LOAD");
    EXPECT_EQ(control<QPushButton>("Button5")->text(), "Moznosti");
    EXPECT_EQ(control<QPushButton>("Button6")->text(), "Kontrola");
    EXPECT_EQ(edit1(), "Edit1");
    TempDir dir;
    openDialog->answer = QString::fromStdString(dir.write("letter.txt", "Dear reader\n"));
    const auto seen = watchForMessageBox([&] { click("Button4"); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "'Dear reader' is not a valid integer value.");
}

} // namespace
