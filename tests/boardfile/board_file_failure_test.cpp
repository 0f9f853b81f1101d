/*
 * Checks that LoadBoard and SaveBoard report failures as InOutError with fixed messages, leaving
 * the global Board, and any file already saved, as they were. The fixture places a known board and
 * keeps a copy to compare bytes after the failing calls. TempDir gives each test a directory of
 * its own.
 */
#include "board_file.h"
#include "file_io_fault.h"
#include "io_error.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using Names = std::vector<std::string>;

class BoardFileFailure : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Board[2][7].Value = 4;
        Board[7][2].Candidates[8] = 1;
        before = Board;
    }
    void TearDown() override { Board = TBoard {}; }

    bool boardUnchanged() const { return std::memcmp(&Board, &before, sizeof Board) == 0; }

    TempDir dir;
    TBoard before {};
};

// Returns the error's message, or "loaded" when nothing is thrown, so the expected string shows
// which happened.
std::string loadFailure(const std::string &path)
{
    try {
        LoadBoard(path);
    } catch (const InOutError &error) {
        return error.what();
    }
    return "loaded";
}

std::string saveFailure(const std::string &path)
{
    try {
        SaveBoard(path);
    } catch (const InOutError &error) {
        return error.what();
    }
    return "saved";
}

TEST_F(BoardFileFailure, LoadOfNoBoardFileKeepsTheBoard)
{
    // A missing file, a directory, a path under a missing directory, and a device file each give
    // their own message.
    EXPECT_EQ(loadFailure(dir.file("missing.txt")), "File not found");
    EXPECT_EQ(loadFailure(dir.path().string()), "File access denied");
    EXPECT_EQ(loadFailure(dir.file("no-such-dir/board.txt")), "Invalid filename");
    EXPECT_EQ(loadFailure("/dev/zero"), "File access denied");
    EXPECT_TRUE(boardUnchanged());
}

TEST_F(BoardFileFailure, FullDiskKeepsTheSavedFile)
{
    const std::string path = dir.write("board.txt", "earlier board");
    // Writes fail as on a full disk; the save must report the error number and leave the old file,
    // and no other file, in the directory.
    FileIoOverride fault({ writeUntilDiskFull, ::fsync });
    EXPECT_EQ(saveFailure(path), "I/O error 28");
    EXPECT_EQ(readBytes(path), "earlier board");
    EXPECT_EQ(dir.names(), Names { "board.txt" });
    EXPECT_TRUE(boardUnchanged());
}

TEST_F(BoardFileFailure, SaveWhereNoFileCanBeWritten)
{
    // A directory, a missing parent directory and a path under /sys all fail, and no file is
    // created.
    EXPECT_EQ(saveFailure(dir.path().string()), "File access denied");
    EXPECT_EQ(saveFailure(dir.file("no-such-dir/board.txt")), "Invalid filename");
    EXPECT_EQ(saveFailure("/sys/sudoku-aid-board.txt"), "File access denied");
    EXPECT_TRUE(dir.names().empty());
    EXPECT_TRUE(boardUnchanged());
}

} // namespace
