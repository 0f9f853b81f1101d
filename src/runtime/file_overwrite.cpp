#include "file_overwrite.h"

#include "file_descriptor.h"
#include "file_io.h"
#include "io_error.h"
#include "write_all.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The most of an old file kept for putting it back: far more than any board
// file; a larger file is refused rather than overwritten without a way back.
constexpr std::size_t KeptBytesLimit = 1 << 20;

// Read and write: the old bytes are read through the descriptor that writes,
// so what is kept is exactly the file that is overwritten.
FileDescriptor openForOverwrite(const std::string &target, const std::string &path)
{
    return openRegularFile(target, O_RDWR, path);
}

std::string readOldBytes(int fd, const std::string &path)
{
    std::string kept = readAtMost(fd, KeptBytesLimit, path);
    if (kept.size() > KeptBytesLimit)
        throw ioErrorFor(EFBIG, path);
    return kept;
}

void writeFromStart(int fd, std::string_view contents, const std::string &path)
{
    if (::lseek(fd, 0, SEEK_SET) != 0)
        throw ioErrorFor(errno, path);
    writeAll(fd, contents, path);
    if (::ftruncate(fd, off_t(contents.size())) != 0)
        throw ioErrorFor(errno, path);
    if (fileIo().fsync(fd) != 0)
        throw ioErrorFor(errno, path);
}

void putBack(int fd, const std::string &kept, const std::string &path) noexcept
{
    try {
        writeFromStart(fd, kept, path);
    } catch (const InOutError &) {
        // the error that stopped the save is the one to report
    }
}

} // namespace

void overwriteFile(const std::string &target, const std::string &path, std::string_view contents)
{
    FileDescriptor file = openForOverwrite(target, path);
    const std::string kept = readOldBytes(file.get(), path);
    try {
        writeFromStart(file.get(), contents, path);
    } catch (const InOutError &) {
        putBack(file.get(), kept, path);
        throw;
    }
    file.close(path);
}
