/*
 * Tests the board's trip through the system clipboard with Ctrl+C, Ctrl+Shift+C and Ctrl+V, and
 * through text files loaded by Button4. Each test fills the clipboard or the open dialog's answer,
 * sends the key or click to the form, and then compares Board, the drawn picture or the clipboard
 * text with what it expects. paste() also returns any message box the form raised, so a refused
 * input is checked by its exact text while the board and picture stay untouched.
 */
#include "board_file.h"
#include "form_fixture.h"
#include "modal_watch.h"
#include "temp_dir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <string>

namespace {

// This is the start of the refusal for text that does not parse. The form appends where parsing
// stopped, as the prose case shows with its first character and line.
const QString NotAPuzzle = "The text is not a puzzle: expected 81 cells (digits 1-9, with 0 or . "
                           "for an empty cell), or a pencil-mark grid of 9 rows of 9 cells; ";

class ClipboardTest : public FormTest
{
protected:
    // Each test starts from an empty clipboard, and the form takes focus so that the key clicks
    // reach it.
    ClipboardTest()
    {
        QGuiApplication::clipboard()->clear();
        form->setFocus();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        QTest::keyClick(form.get(), Qt::Key(key), modifiers);
    }
    // Pastes whatever the clipboard holds; the message box it shows, if any.
    std::optional<MessageBoxSeen> paste() const
    {
        return watchForMessageBox([&] { key(Qt::Key_V); });
    }
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

    TempDir dir;
};

// The givens above placed by hand, column first.
TBoard puzzleBoard()
{
    TBoard board {};
    // Puzzle is read row by row, while Board is indexed [col][row], so index 10 lands at column 1,
    // row 1; '.' leaves the cell empty.
    for (int i = 0; i < 81; ++i)
        if (Puzzle[i] != '.')
            board[i % 9][i / 9].Value = std::uint16_t(Puzzle[i] - '0');
    return board;
}

TEST_F(ClipboardTest, CopyGivesTheLineOfDigitsRowByRow)
{
    Board = puzzleBoard();
    // The single-line copy must leave out this pencil mark, since the clipboard text still equals
    // Puzzle.
    Board[2][0].Candidates[4] = 1;
    key(Qt::Key_C);
    EXPECT_EQ(clipboardText(), Puzzle);
}

TEST_F(ClipboardTest, PasteOfTheLineReplacesTheBoardAndDrawsIt)
{
    Board[4][4].Candidates[2] = 1; // goes: the text says nothing of marks
    QGuiApplication::clipboard()->setText(Puzzle);
    EXPECT_FALSE(paste().has_value());
    EXPECT_TRUE(boardIs(puzzleBoard()));
    EXPECT_EQ(Board[1][0].Value, 3);
    EXPECT_EQ(Board[0][1].Value, 6);
    // The pasted digits are expected to be drawn in the givens' ink.
    givens = given_ink::ofPuzzle(Puzzle);
    EXPECT_EQ(pictureMismatches(), "");
}

TEST_F(ClipboardTest, AFramedGridWithCommentsPastesToo)
{
    // The paste must accept all of these: a comment line, separator lines before rows 3 and 6,
    // bars before columns 3 and 6, '0' for empty cells, and CRLF line endings.
    std::string grid = "# from a newspaper\n";
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6)
            grid += "------+-------+------\n";
        for (int col = 0; col < 9; ++col) {
            grid += (col == 3 || col == 6) ? "| " : "";
            grid += Puzzle[row * 9 + col] == '.' ? '0' : Puzzle[row * 9 + col];
            grid += ' ';
        }
        grid += "\r\n";
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(grid));
    EXPECT_FALSE(paste().has_value());
    EXPECT_TRUE(boardIs(puzzleBoard()));
}

TEST_F(ClipboardTest, CopyThenPasteBringsBackEveryWordInAnotherWindow)
{
    Board = puzzleBoard();
    Board[2][7].Candidates[3] = 1;
    // A mark word above 1 checks that the copy carries the full value and not just on or off. The
    // board is then reset, so only the clipboard can restore it in the second window.
    Board[6][1].Candidates[9] = 300;
    const TBoard copied = Board;
    key(Qt::Key_C);
    Board = TBoard {};
    TForm1 other(std::make_unique<StubFileDialog>(), std::make_unique<StubFileDialog>());
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    other.setFocus();
    EXPECT_FALSE(watchForMessageBox([&] {
        QTest::keyClick(&other, Qt::Key_V, Qt::ControlModifier);
    }).has_value());
    EXPECT_TRUE(boardIs(copied));
}

TEST_F(ClipboardTest, PencilMarksGoOutAndComeBack)
{
    Board[2][7].Value = 4;
    Board[7][2].Candidates[1] = 1;
    Board[7][2].Candidates[8] = 1;
    Board[0][8].Candidates[5] = 1;
    const TBoard marked = Board;
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList lines = clipboardText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 11); // nine rows and two lines between the bands
    const auto cell = [&](int col, int row) {
        const int line = row + row / 3; // past the lines between the bands
        QStringList cells = lines[line].split(' ', Qt::SkipEmptyParts);
        cells.removeAll("|");
        return cells.value(col);
    };
    EXPECT_EQ(cell(2, 7), "4");
    // Several marks in one cell are written as their digits run together.
    EXPECT_EQ(cell(7, 2), "18");
    EXPECT_EQ(cell(0, 8), ".5"); // one mark, not a placed 5
    EXPECT_EQ(cell(8, 8), ".");
    // As plain text alone, as another program would hand it over.
    QGuiApplication::clipboard()->setText(clipboardText());
    Board = TBoard {};
    EXPECT_FALSE(paste().has_value());
    EXPECT_TRUE(boardIs(marked));
}

TEST_F(ClipboardTest, TheBoardFilesTextPastesAsItLoads)
{
    TBoard stored = puzzleBoard();
    stored[5][5].Candidates[6] = 12;
    QGuiApplication::clipboard()->setText(QString::fromStdString(formatBoardFile(stored)));
    EXPECT_FALSE(paste().has_value());
    EXPECT_TRUE(boardIs(stored));
}

TEST_F(ClipboardTest, WhatIsNoPuzzleChangesNothingAndSaysWhatWasExpected)
{
    Board[3][3].Value = 2;
    click("Button1");
    const TBoard before = Board;
    const QImage picture = form->boardImage();
    const auto refused = [&](const char *what, const QString &message) {
        const auto seen = paste();
        ASSERT_TRUE(seen.has_value()) << what;
        EXPECT_EQ(seen->icon, QMessageBox::Critical) << what;
        EXPECT_EQ(seen->text, message) << what;
        EXPECT_TRUE(boardIs(before)) << what;
        EXPECT_EQ(form->boardImage(), picture) << what;
    };
    QGuiApplication::clipboard()->setText("Dear reader, no puzzle today.");
    refused("prose", NotAPuzzle + "found the character 'D' on line 1.");
    // Five million characters is past the accepted size, so the refusal names the size and not a
    // parsing position.
    QGuiApplication::clipboard()->setText(QString(5'000'000, '1'));
    refused("megabytes", "The clipboard holds too much text to be a puzzle.");
    QGuiApplication::clipboard()->clear();
    const QString nothing = "The clipboard holds no text to paste as a puzzle.";
    refused("nothing", nothing);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    refused("an image without a grid", "No Sudoku grid was found in the picture.");
    // setMimeData takes ownership of the object. Data with no text format is refused like an empty
    // clipboard.
    auto *binary = new QMimeData;
    binary->setData("application/octet-stream", QByteArray("\x00\x01\xff", 3));
    QGuiApplication::clipboard()->setMimeData(binary);
    refused("binary data", nothing);
}

TEST_F(ClipboardTest, LoadReadsAPuzzleTextFileWhenItIsNoBoardFile)
{
    openDialog->answer
        = QString::fromStdString(dir.write("puzzle.txt", std::string(Puzzle) + "\n"));
    // The file is no board file, yet it loads as a puzzle line without any message box.
    EXPECT_FALSE(watchForMessageBox([&] { click("Button4"); }).has_value());
    EXPECT_TRUE(boardIs(puzzleBoard()));
    givens = given_ink::ofPuzzle(Puzzle);
    EXPECT_EQ(pictureMismatches(), "");
}

TEST_F(ClipboardTest, LoadOfNoPuzzleShowsTheBoardFilesOwnError)
{
    Board[1][1].Value = 7;
    const TBoard before = Board;
    const std::string prose = dir.write("letter.txt", "Dear reader\r\n");
    // A puzzle, but past the size a puzzle's text can have.
    const std::string big = dir.write("big.txt", std::string(Puzzle) + std::string(70'000, ' '));
    // When the file is no puzzle either, the message comes from the board file reader and quotes
    // the text. The CRLF is gone from the first quote, and the second is cut to its first 64
    // characters followed by an ellipsis.
    for (const auto &[path, message] :
        { std::pair { prose, QString("'Dear reader' is not a valid integer value.") },
            std::pair { big,
                QString("'%1\u2026' is not a valid integer value.")
                    .arg(QString::fromLatin1(Puzzle, 64)) } }) {
        openDialog->answer = QString::fromStdString(path);
        const auto seen = watchForMessageBox([&] { click("Button4"); });
        ASSERT_TRUE(seen.has_value());
        EXPECT_EQ(seen->text, message);
        EXPECT_TRUE(boardIs(before));
    }
}

} // namespace
