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

std::string replaceFailure(const std::string &path, std::string_view contents = "new")
{
    try {
        replaceFile(path, contents);
    } catch (const InOutError &error) {
        return error.what();
    }
    return "replaced";
}

mode_t modeOf(const std::string &path)
{
    struct stat info
    { };
    ::lstat(path.c_str(), &info);
    return info.st_mode;
}

TEST(replaceFile, CreatesANewFile)
{
    TempDir dir;
    replaceFile(dir.file("board.txt"), "1\r\n");
    EXPECT_EQ(readBytes(dir.file("board.txt")), "1\r\n");
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

TEST(replaceFile, ReplacesAnExistingFileKeepingItsPermissions)
{
    TempDir dir;
    const std::string path = dir.write("board.txt", "old old old");
    ::chmod(path.c_str(), 0640);
    replaceFile(path, "new");
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(modeOf(path) & 07777, 0640u);
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

TEST(replaceFile, WritesThroughASymbolicLink)
{
    TempDir dir;
    const std::string target = dir.write("target.txt", "old");
    const std::string link = dir.file("link.txt");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    replaceFile(link, "new");
    EXPECT_TRUE(S_ISLNK(modeOf(link)));
    EXPECT_EQ(readBytes(target), "new");
}

TEST(replaceFile, RefusesNamesThatAreNoFileToWrite)
{
    TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(replaceFailure(dir.path().string()), "File access denied");
    EXPECT_EQ(replaceFailure(fifo), "File access denied");
    EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
    EXPECT_EQ(replaceFailure(dir.file("no-such-dir/board.txt")), "Invalid filename");
    EXPECT_EQ(replaceFailure(dir.file(std::string(300, 'n'))), "Invalid filename");
    EXPECT_EQ(dir.names(), Names { "fifo" });
}

TEST(replaceFile, RefusesADirectoryNobodyMayWriteIn)
{
    EXPECT_EQ(replaceFailure("/sys/sudoku-aid-board.txt"), "File access denied");
}

// Root is not stopped by permissions, but by the immutable attribute.
bool makeImmutable(const std::string &path, bool on)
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

TEST(replaceFile, RefusesAFileThatMayNotBeWritten)
{
    TempDir dir;
    const std::string path = dir.write("board.txt", "old");
    ::chmod(path.c_str(), 0444);
    if (::geteuid() == 0 && !makeImmutable(path, true))
        GTEST_SKIP() << "running as root, which permissions do not stop, on a file system "
                        "without the immutable attribute";
    const std::string message = replaceFailure(path);
    if (::geteuid() == 0)
        makeImmutable(path, false);
    EXPECT_EQ(message, "File access denied");
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

TEST(replaceFile, FullDiskKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.write("board.txt", "old contents");
    FileIoOverride fault({ writeUntilDiskFull, ::fsync });
    EXPECT_EQ(replaceFailure(path, std::string(100, '7')), "I/O error 28");
    EXPECT_EQ(readBytes(path), "old contents");
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

TEST(replaceFile, FailedFlushKeepsTheOldFile)
{
    TempDir dir;
    const std::string path = dir.write("board.txt", "old contents");
    FileIoOverride fault({ ::write, failingFsync });
    EXPECT_EQ(replaceFailure(path), "I/O error 5");
    EXPECT_EQ(readBytes(path), "old contents");
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

} // namespace
