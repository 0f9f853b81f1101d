/*
 * Tests replaceFile's visible results. A lone file is replaced by a new inode with the same
 * permissions, a hard-linked one is written in place so every name sees the new bytes, and a
 * symbolic link stays while its target is written. Names that are not regular files, or cannot be
 * reached, are refused with fixed messages. SaveLayout runs the fault cases once per layout:
 * FileIoOverride installs the given write and fsync functions, prepare records identity and folder
 * listing, and expectUnchanged shows the old file survived whole and no extra name appeared.
 */
#include "as_nobody.h"
#include "file_io_fault.h"
#include "file_replace.h"
#include "file_state.h"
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

// The error's text or "replaced", so expectations compare strings.
std::string replaceFailure(const std::string &path, std::string_view contents = "new")
{
    try {
        replaceFile(path, contents);
    } catch (const InOutError &error) {
        return error.what();
    }
    return "replaced";
}

// lstat reports a symbolic link itself, not its target; callers mask with 07777 to keep only
// permission bits, and a failed call leaves the mode 0.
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

// A lone file is replaced whole by a rename, which no crash can leave half done.
TEST(replaceFile, ReplacesALoneFileByANewOneKeepingItsPermissions)
{
    TempDir dir;
    const std::string path = dir.write("board.txt", "old old old");
    ::chmod(path.c_str(), 0640);
    const ino_t before = inodeOf(path);
    replaceFile(path, "new");
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(modeOf(path) & 07777, 0640u);
    // A new inode: the lone file was replaced, not rewritten.
    EXPECT_NE(inodeOf(path), before);
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

TEST(replaceFile, WritesAHardLinkedFileInPlaceForAllItsNames)
{
    TempDir dir;
    const std::string path = dir.write("board.txt", "an earlier, longer board");
    const std::string other = dir.file("copy.txt");
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
    ::chmod(path.c_str(), 0604);
    const ino_t before = inodeOf(path);
    replaceFile(path, "new");
    EXPECT_EQ(readBytes(path), "new");
    EXPECT_EQ(readBytes(other), "new");
    // Still two links, so the copy was not split off.
    EXPECT_EQ(identityOf(path).links, 2u);
    EXPECT_EQ(inodeOf(path), before);
    EXPECT_EQ(modeOf(path) & 07777, 0604u);
    EXPECT_EQ(dir.names(), (Names { "board.txt", "copy.txt" }));
}

// How the saved file is laid out: alone it is replaced by a rename, with a
// second hard link it is written in place.
struct Layout
{
    const char *name;
    bool hardLinked;
};

void PrintTo(const Layout &given, std::ostream *out)
{
    *out << given.name;
}

class SaveLayout : public ::testing::TestWithParam<Layout>
{
protected:
    std::string prepare(std::string_view contents)
    {
        const std::string path = dir.write("board.txt", contents);
        // Only the HardLinked layout adds copy.txt, so names then holds two entries.
        if (GetParam().hardLinked)
            ::link(path.c_str(), dir.file("copy.txt").c_str());
        ::chmod(path.c_str(), 0640);
        before = identityOf(path);
        names = dir.names();
        return path;
    }
    void expectUnchanged(const std::string &path, std::string_view contents)
    {
        EXPECT_EQ(readBytes(path), contents);
        EXPECT_EQ(identityOf(path), before);
        EXPECT_EQ(dir.names(), names);
    }

    TempDir dir;
    FileIdentity before {};
    Names names;
};

TEST_P(SaveLayout, WritesThroughASymbolicLinkThatStays)
{
    const std::string target = prepare("old");
    const std::string link = dir.file("link.txt");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    replaceFile(link, "new");
    EXPECT_TRUE(S_ISLNK(modeOf(link)));
    // The link still names the same target after the save.
    EXPECT_EQ(std::filesystem::read_symlink(link).string(), target);
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_EQ(identityOf(target), before);
}

TEST_P(SaveLayout, FullDiskKeepsTheOldFile)
{
    const std::string path = prepare("old contents");
    FileIoOverride fault({ writeUntilDiskFull, ::fsync });
    // The same text io_error_test expects for ENOSPC.
    EXPECT_EQ(replaceFailure(path, std::string(100, '7')), "I/O error 28");
    expectUnchanged(path, "old contents");
}

TEST_P(SaveLayout, FailedFlushKeepsTheOldFile)
{
    const std::string old(200, '4');
    const std::string path = prepare(old);
    FileIoOverride fault({ ::write, failingFsync });
    // The same text io_error_test expects for EIO.
    EXPECT_EQ(replaceFailure(path), "I/O error 5");
    expectUnchanged(path, old);
}

// Ten bytes a call, and the third call fails: a save stopped part-way, after
// which the disk works again.
int writeCalls = 0;

// Each call writes at most 10 bytes, so the third call fails after 20 of the 100 bytes have gone
// out.
ssize_t failThirdWrite(int fd, const void *data, std::size_t size)
{
    if (++writeCalls == 3) {
        errno = EIO;
        return -1;
    }
    return ::write(fd, data, std::min<std::size_t>(size, 10));
}

TEST_P(SaveLayout, WriteStoppedPartWayKeepsTheOldFileWhole)
{
    const std::string old = "an earlier board, longer than the part written before the fault";
    const std::string path = prepare(old);
    // The counter is global and shared by both layouts, so each run starts it at zero.
    writeCalls = 0;
    FileIoOverride fault({ failThirdWrite, ::fsync });
    EXPECT_EQ(replaceFailure(path, std::string(100, '7')), "I/O error 5");
    expectUnchanged(path, old);
}

INSTANTIATE_TEST_SUITE_P(replaceFile, SaveLayout,
    ::testing::Values(Layout { "Alone", false }, Layout { "HardLinked", true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(replaceFile, RefusesNamesThatAreNoFileToWrite)
{
    TempDir dir;
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The temporary directory and the fifo are both refused, being no regular file.
    EXPECT_EQ(replaceFailure(dir.path().string()), "File access denied");
    EXPECT_EQ(replaceFailure(fifo), "File access denied");
    // The fifo is still a fifo, not turned into a regular file.
    EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
    // A missing parent and a 300-character name both give "Invalid filename".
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
    // Reads the inode flags and writes them back with the immutable bit set or cleared; done is
    // false if open or either ioctl fails, and the descriptor is closed either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

TEST(replaceFile, RefusesAnImmutableFile)
{
    TempDir dir;
    const std::string path = dir.write("board.txt", "old");
    if (::geteuid() != 0 || !makeImmutable(path, true))
        GTEST_SKIP() << "setting the immutable attribute needs root and a file system with it";
    const std::string message = replaceFailure(path);
    // Cleared before the checks, so the file is writable again however they turn out.
    makeImmutable(path, false);
    EXPECT_EQ(message, "File access denied");
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(dir.names(), Names { "board.txt" });
}

} // namespace
