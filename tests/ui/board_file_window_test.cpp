/*
 * Tests loading and saving through Button4 and Button3, with the fixture's dialogs answering with
 * paths in a TempDir. fileFor writes a reference file using SaveBoard itself, so a saved file is
 * compared byte for byte with what the program writes. The failure tests check the message box's
 * text and that the board and its picture stay as they were.
 */
#include "board_file.h"
#include "form_fixture.h"
#include "modal_watch.h"
#include "temp_dir.h"

namespace {

class BoardFileWindowTest : public FormTest
{
protected:
    // A board file written by the program itself for the given board.
    std::string fileFor(const TBoard &board, const char *name)
    {
        // Board is swapped in only while SaveBoard runs, then restored, so the test's own board is
        // kept.
        const TBoard kept = Board;
        Board = board;
        SaveBoard(dir.file(name));
        Board = kept;
        return dir.file(name);
    }

    TempDir dir;
};

TEST_F(BoardFileWindowTest, LoadReplacesAndRedrawsTheBoard)
{
    TBoard stored {};
    stored[2][7].Value = 5;
    stored[6][1].Candidates[3] = 1;
    openDialog->answer = QString::fromStdString(fileFor(stored, "board.txt"));
    click("Button4");
    EXPECT_EQ(openDialog->shown, 1);
    EXPECT_TRUE(boardIs(stored));
    EXPECT_EQ(pictureMismatches(), "");
}

TEST_F(BoardFileWindowTest, FailedLoadShowsTheErrorAndChangesNothing)
{
    Board[4][4].Value = 9;
    click("Button1");
    const TBoard before = Board;
    const QImage picture = form->boardImage();
    // The third line is not an integer, so the load must fail without touching the board.
    openDialog->answer = QString::fromStdString(dir.write("bad.txt", "1\r\n2\r\nx\r\n"));
    const auto seen = watchForMessageBox([&] { click("Button4"); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "'x' is not a valid integer value.");
    EXPECT_TRUE(boardIs(before));
    EXPECT_EQ(form->boardImage(), picture);
}

TEST_F(BoardFileWindowTest, CancelDoesNothing)
{
    Board[1][1].Value = 3;
    const TBoard before = Board;
    const QImage picture = form->boardImage();
    // Neither dialog is given an answer, so each is shown once and nothing is loaded, written or
    // reported.
    const auto seen = watchForMessageBox([&] {
        click("Button4");
        click("Button3");
    });
    EXPECT_FALSE(seen.has_value());
    EXPECT_EQ(openDialog->shown, 1);
    EXPECT_EQ(saveDialog->shown, 1);
    EXPECT_TRUE(boardIs(before));
    EXPECT_EQ(form->boardImage(), picture);
    EXPECT_TRUE(dir.names().empty());
}

TEST_F(BoardFileWindowTest, SaveWritesTheBoardAndDrawsNothing)
{
    // 130 / 60 and 75 / 60 give column 2, row 1, where this right-click puts a 1.
    press(Qt::RightButton, { 130, 75 });
    const QImage picture = form->boardImage();
    saveDialog->answer = QString::fromStdString(dir.file("saved.txt"));
    click("Button3");
    TBoard expected {};
    expected[2][1].Value = 1;
    EXPECT_EQ(readBytes(dir.file("saved.txt")), readBytes(fileFor(expected, "expected.txt")));
    EXPECT_EQ(form->boardImage(), picture);
}

TEST_F(BoardFileWindowTest, FailedSaveShowsTheErrorAndKeepsTheFile)
{
    const std::string target = dir.file("board.txt");
    // A directory where the file should be makes the write fail. It must stay empty and be the
    // only entry, with no other file left behind.
    std::filesystem::create_directory(target);
    saveDialog->answer = QString::fromStdString(target);
    const auto seen = watchForMessageBox([&] { click("Button3"); });
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "File access denied.");
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_TRUE(std::filesystem::is_empty(target));
    EXPECT_EQ(dir.names(), std::vector<std::string> { "board.txt" });
}

} // namespace
