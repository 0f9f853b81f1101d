/*
 * Checks how error messages reach the user: a table gives the text errorReportText returns for
 * each message, and form tests make a Button4 load fail and expect one critical message box, with
 * the board, its picture and the window left working, and quoted file text shown plain.
 */
#include "error_report.h"
#include "form_fixture.h"
#include "modal_watch.h"
#include "temp_dir.h"

#include <QCoreApplication>

namespace {

struct FullStopCase
{
    const char *message;
    const char *shown;
};

class ErrorReportTextTest : public ::testing::TestWithParam<FullStopCase>
{ };

TEST_P(ErrorReportTextTest, AddsAFullStopAfterCharactersThatSortAfterIt)
{
    EXPECT_EQ(errorReportText(QString::fromUtf8(GetParam().message)),
        QString::fromUtf8(GetParam().shown));
}

// In these cases a full stop is added when the last character's code is above '.': '?' (0x3F), '/'
// (0x2F) and the ellipsis get one, '!' (0x21) and '-' (0x2D) do not, an existing '.' stays single
// and an empty message stays empty.
INSTANTIATE_TEST_SUITE_P(Messages, ErrorReportTextTest,
    ::testing::Values(FullStopCase { "File not found", "File not found." },
        FullStopCase { "I/O error 28", "I/O error 28." },
        FullStopCase { "'x' is not a valid integer value", "'x' is not a valid integer value." },
        FullStopCase { "Done.", "Done." }, FullStopCase { "Why?", "Why?." },
        FullStopCase { "Stop!", "Stop!" }, FullStopCase { "a-", "a-" },
        FullStopCase { "a/", "a/." }, FullStopCase { "", "" },
        FullStopCase { "cut\u2026", "cut\u2026." }));

TEST_F(FormTest, FailingHandlerShowsTheReportAndTheProgramGoesOn)
{
    TempDir dir;
    Board[3][3].Value = 6;
    click("Button1");
    const QImage picture = form->boardImage();
    // The name lies in the fresh temporary directory but is never written, so the load behind
    // Button4 fails.
    openDialog->answer = QString::fromStdString(dir.file("missing.txt"));
    const auto seen = watchForMessageBox([&] { click("Button4"); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "File not found.");
    EXPECT_EQ(seen->title, QCoreApplication::applicationName());
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_EQ(seen->buttonCount, 1);
    // The failed load leaves the cell set beforehand and the drawn picture untouched.
    EXPECT_EQ(Board[3][3].Value, 6);
    EXPECT_EQ(form->boardImage(), picture);
    // and the window still works
    press(Qt::RightButton, { 10, 10 });
    EXPECT_EQ(edit1(), "0 0 1 R");
    EXPECT_EQ(Board[0][0].Value, 1);
}

} // namespace

namespace {

// A quoted line is shown as the characters it holds, whatever they look like.
TEST_F(FormTest, QuotedTextIsShownAsItIsNeverAsMarkup)
{
    TempDir dir;
    for (const char *line : { "<b>7</b>", "&amp;" }) {
        // Each line is written with a CRLF ending and loaded through the same Button4 path.
        openDialog->answer
            = QString::fromStdString(dir.write("marked.txt", std::string(line) + "\r\n"));
        const auto seen = watchForMessageBox([&] { click("Button4"); });
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->text, QStringLiteral("'%1' is not a valid integer value.").arg(line));
        EXPECT_EQ(seen->shownAs, Qt::PlainText) << line;
    }
}

} // namespace
