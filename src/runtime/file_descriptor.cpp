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
    const int fd = std::exchange(fd_, -1);
    if (fd >= 0 && ::close(fd) != 0)
        throw ioErrorFor(errno, path);
}

FileDescriptor openRegularFileForReading(const std::string &path)
{
    // Non-blocking, so that opening a pipe with no writer cannot hang; reading
    // a regular file is the same either way.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw ioErrorFor(errno, path);
    struct stat info
    { };
    if (::fstat(file.get(), &info) != 0)
        throw ioErrorFor(errno, path);
    if (!S_ISREG(info.st_mode))
        throw ioErrorFor(S_ISDIR(info.st_mode) ? EISDIR : EACCES, path);
    return file;
}
