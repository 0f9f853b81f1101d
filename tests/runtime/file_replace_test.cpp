#include "file_io_fault.h"
#include "file_replace.h"
#include "io_error.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Names = std::vector<std::string>;

std::string ReplaceFailure(const std::string &path, std::string_view contents = "new")
{
    try {
        ReplaceFile(path, contents);
    } catch (const InOutError &error) {
        return error.what();
    }
    return "replaced";
}

mode_t ModeOf(const std::string &path)
{
    struct stat info
    { };
    ::lstat(path.c_str(), &info);
    return info.st_mode;
}

TEST(ReplaceFile, CreatesANewFile)
{
    TempDir dir;
    ReplaceFile(dir.file("board.txt"), "1\r\n");
    EXPECT_EQ(ReadBytes(dir.file("board.txt")), "1\r\n");
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

TEST(ReplaceFile, ReplacesAnExistingFileKeepingItsPermissions)
{
    TempDir dir;
    const std::string path = dir.write("board.txt", "old old old");
    ::chmod(path.c_str(), 0640);
    ReplaceFile(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(ModeOf(path) & 07777, 0640u);
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

TEST(ReplaceFile, WritesThroughASymbolicLink)
{
    TempDir dir;
    const std::string target = dir.write("target.txt", "old");
    const std::string link = dir.file("link.txt");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    ReplaceFile(link, "new");
    EXPECT_TRUE(S_ISLNK(ModeOf(link)));
    EXPECT_EQ(ReadBytes(target), "new");
}

TEST(ReplaceFile, RefusesNamesThatAreNoFileToWrite)
{
    TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReplaceFailure(dir.path().string()), "File access denied");
    EXPECT_EQ(ReplaceFailure(fifo), "File access denied");
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
    EXPECT_EQ(ReplaceFailure(dir.file("no-such-dir/board.txt")), "Invalid filename");
    EXPECT_EQ(ReplaceFailure(dir.file(std::string(300, 'n'))), "Invalid filename");
    EXPECT_EQ(dir.names(), Names { "fifo" });
}

TEST(ReplaceFile, RefusesADirectoryNobodyMayWriteIn)
{
    EXPECT_EQ(ReplaceFailure("/sys/sudoku-aid-board.txt"), "File access denied");
}

// Root is not stopped by permissions, but by the immutable attribute.
bool MakeImmutable(const std::string &path, bool on)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

TEST(ReplaceFile, RefusesAFileThatMayNotBeWritten)
{
    TempDir dir;
    const std::string path = dir.write("board.txt", "old");
    ::chmod(path.c_str(), 0444);
    if (::geteuid() == 0 && !MakeImmutable(path, true))
        GTEST_SKIP() << "running as root, which permissions do not stop, on a file system "
                        "without the immutable attribute";
    const std::string message = ReplaceFailure(path);
    if (::geteuid() == 0)
        MakeImmutable(path, false);
    EXPECT_EQ(message, "File access denied");
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

TEST(ReplaceFile, FullDiskKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.write("board.txt", "old contents");
    FileIoOverride fault({ WriteUntilDiskFull, ::fsync });
    EXPECT_EQ(ReplaceFailure(path, std::string(100, '7')), "I/O error 28");
    EXPECT_EQ(ReadBytes(path), "old contents");
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

TEST(ReplaceFile, FailedFlushKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.write("board.txt", "old contents");
    FileIoOverride fault({ ::write, FailingFsync });
    EXPECT_EQ(ReplaceFailure(path), "I/O error 5");
    EXPECT_EQ(ReadBytes(path), "old contents");
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

} // namespace
