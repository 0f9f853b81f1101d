/*
 * Owns a POSIX file descriptor and closes it once: a move leaves -1 behind, and close() reports a
 * failed close. openRegularFile checks the opened descriptor with fstat, so the file checked is
 * the one later read.
 */
#include "file_descriptor.h"

#include "io_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

FileDescriptor::FileDescriptor(FileDescriptor &&other) noexcept
    : fd_(std::exchange(other.fd_, -1))
{ }

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    // Without this check a self-move would close the descriptor and then keep its number.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void FileDescriptor::close(const std::string &path)
{
    // The descriptor is cleared before closing, so even a failed close leaves nothing for the
    // destructor to close again.
    const int fd = std::exchange(fd_, -1);
    if (fd >= 0 && ::close(fd) != 0)
        throw ioErrorFor(errno, path);
}

FileDescriptor openRegularFile(
    const std::string &path, int accessMode, const std::string &nameForErrors)
{
    // Non-blocking, so that opening a pipe with no writer cannot hang; reading
    // a regular file is the same either way.
    FileDescriptor file(::open(path.c_str(), accessMode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw ioErrorFor(errno, nameForErrors);
    struct stat info
    { };
    if (::fstat(file.get(), &info) != 0)
        throw ioErrorFor(errno, nameForErrors);
    if (!S_ISREG(info.st_mode))
        throw ioErrorFor(S_ISDIR(info.st_mode) ? EISDIR : EACCES, nameForErrors);
    return file;
}

std::string readAtMost(int fd, std::size_t limit, const std::string &path)
{
    // Asking for limit + 1 bytes lets a longer file show as longer than limit; reads repeat until
    // then or end of file, and are retried on EINTR.
    std::string bytes(limit + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ioErrorFor(errno, path);
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    bytes.resize(got);
    return bytes;
}
