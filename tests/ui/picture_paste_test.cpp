// A puzzle read from a clear picture of it, through every way a picture
// reaches the window: the board as a paste of the puzzle's text leaves it.
#include "drawn_puzzle.h"
#include "form_fixture.h"
#include "modal_watch.h"
#include "temp_dir.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

#include <string>

namespace {

class PicturePaste : public FormTest
{
protected:
    PicturePaste()
    {
        QGuiApplication::clipboard()->clear();
        form->setFocus();
        Board[2][7].Value = 4;
        Board[6][1].Candidates[3] = 1;
        before = Board;
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        QTest::keyClick(form.get(), Qt::Key(key), modifiers);
    }
    // The puzzle on the board with its givens, drawn as givens, as a paste of
    // its text leaves it; one undo brings back the board before.
    void expectThePuzzleAsPasted()
    {
        EXPECT_TRUE(boardIs(drawn_puzzle::boardOf(Puzzle)));
        for (int cell = 0; cell < 81; ++cell)
            EXPECT_EQ(form->game().givenAt(cell % 9, cell / 9), Puzzle[cell] != '.') << cell;
        givens = given_ink::ofPuzzle(Puzzle);
        EXPECT_EQ(pictureMismatches(), "");
        key(Qt::Key_Z);
        EXPECT_TRUE(boardIs(before));
        EXPECT_FALSE(form->game().canUndo());
    }
    std::string saved(const char *name, const char *format) const
    {
        const QString path = QString::fromStdString(dir.file(name));
        EXPECT_TRUE(drawn_puzzle::pictureOf(Puzzle).save(path, format));
        return path.toStdString();
    }

    TempDir dir;
    TBoard before {};
};

TEST_F(PicturePaste, APictureOnTheClipboardPastesItsPuzzle)
{
    QGuiApplication::clipboard()->setImage(drawn_puzzle::pictureOf(Puzzle));
    EXPECT_FALSE(watchForMessageBox([&] { key(Qt::Key_V); }).has_value());
    expectThePuzzleAsPasted();
}

// The file's content tells a picture, not its name.
TEST_F(PicturePaste, LoadReadsAPictureFile)
{
    for (const auto &[name, format] :
        { std::pair { "puzzle.png", "PNG" }, std::pair { "puzzle.jpg", "JPEG" },
            std::pair { "scan.txt", "PNG" }, std::pair { "photo.png", "JPEG" } }) {
        SCOPED_TRACE(name);
        openDialog->answer = QString::fromStdString(saved(name, format));
        EXPECT_FALSE(watchForMessageBox([&] { click("Button4"); }).has_value());
        expectThePuzzleAsPasted();
    }
}

TEST_F(PicturePaste, ADroppedPictureFileOrImageIsRead)
{
    QMimeData file;
    file.setUrls({ QUrl::fromLocalFile(QString::fromStdString(saved("puzzle.png", "PNG"))) });
    QMimeData image;
    image.setImageData(drawn_puzzle::pictureOf(Puzzle));
    for (const auto &[name, dropped] :
        { std::pair { "file", &file }, std::pair { "image", &image } }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(watchForMessageBox([&] {
            EXPECT_TRUE(drawn_puzzle::dragOnto(form->windowHandle(), *dropped, true));
            QApplication::processEvents();
        }).has_value());
        expectThePuzzleAsPasted();
    }
}

// r4c3 and r7c1, each with a second digit printed over its own.
TEST_F(PicturePaste, UnclearCellsAreFilledAndNamedInABox)
{
    const int r4c3 = 3 * 9 + 2;
    const int r7c1 = 6 * 9 + 0;
    std::string puzzle = Puzzle;
    puzzle[r4c3] = '2';
    puzzle[r7c1] = '9';
    QGuiApplication::clipboard()->setImage(drawn_puzzle::pictureOf(puzzle, 40, { r4c3, r7c1 }));
    const auto seen = watchForMessageBox([&] { key(Qt::Key_V); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->icon, QMessageBox::Warning);
    EXPECT_EQ(seen->text, "Check r4c3 and r7c1 against the picture.");
    // Every other cell as the picture shows it; those two hold the reader's best guess.
    for (int cell = 0; cell < 81; ++cell) {
        if (cell == r4c3 || cell == r7c1)
            continue;
        EXPECT_EQ(Board[cell % 9][cell / 9].Value, puzzle[cell] == '.' ? 0 : puzzle[cell] - '0')
            << cell;
    }
    EXPECT_NE(Board[2][3].Value, 0);
    EXPECT_NE(Board[0][6].Value, 0);
}

} // namespace
