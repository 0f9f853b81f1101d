/*
 * Tests how ioErrorFor turns errno values into fixed messages while keeping the code, and how
 * openRegularFileForReading fails on real paths: missing files, bad names, directories, devices
 * and fifos. Several codes share one message, and ENOSPC and EIO become "I/O error" and their
 * number.
 */
#include "file_descriptor.h"
#include "io_error.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace {

struct ErrnoCase
{
    int code;
    const char *message;
};

class IoErrorMessage : public ::testing::TestWithParam<ErrnoCase>
{ };

TEST_P(IoErrorMessage, MapsCodeByMeaning)
{
    TempDir dir; // an existing directory, so ENOENT means the file itself is missing
    const InOutError error = ioErrorFor(GetParam().code, dir.file("board.txt"));
    EXPECT_STREQ(error.what(), GetParam().message);
    // The errno passed in survives in code() even when its message is shared.
    EXPECT_EQ(error.code(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Codes, IoErrorMessage,
    ::testing::Values(ErrnoCase { ENOENT, "File not found" },
        ErrnoCase { ENOTDIR, "Invalid filename" }, ErrnoCase { ENAMETOOLONG, "Invalid filename" },
        ErrnoCase { ELOOP, "Invalid filename" }, ErrnoCase { EMFILE, "Too many open files" },
        ErrnoCase { ENFILE, "Too many open files" }, ErrnoCase { EACCES, "File access denied" },
        ErrnoCase { EPERM, "File access denied" }, ErrnoCase { EROFS, "File access denied" },
        ErrnoCase { EISDIR, "File access denied" }, ErrnoCase { ENOSPC, "I/O error 28" },
        ErrnoCase { EIO, "I/O error 5" }));

// Opening for real: the message each failure gets.
std::string openFailure(const std::string &path)
{
    try {
        openRegularFileForReading(path);
    } catch (const InOutError &error) {
        return error.what();
    }
    return "opened";
}

TEST(openRegularFileForReading, RefusesWhatIsNotARegularFile)
{
    TempDir dir;
    EXPECT_EQ(openFailure(dir.file("missing.txt")), "File not found");
    EXPECT_EQ(openFailure(dir.file("no-such-dir/board.txt")), "Invalid filename");
    // A regular file used as a folder gets the message for a bad name.
    EXPECT_EQ(openFailure(dir.write("plain", "1") + "/board.txt"), "Invalid filename");
    EXPECT_EQ(openFailure(""), "Invalid filename");
    EXPECT_EQ(openFailure(dir.file(std::string(300, 'n'))), "Invalid filename");
    EXPECT_EQ(openFailure(dir.path().string()), "File access denied");
    EXPECT_EQ(openFailure("/dev/zero"), "File access denied");
    const std::string fifo = dir.file("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(openFailure(fifo), "File access denied"); // and does not wait for a writer
    // write returns the path, so this opens an existing regular file and must succeed.
    EXPECT_EQ(openFailure(dir.write("board.txt", "0\r\n")), "opened");
}

} // namespace
