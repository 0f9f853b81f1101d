#pragma once

#include <fcntl.h>
#include <string>

// An open file descriptor, closed when it goes out of scope.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd)
        : fd_(fd)
    { }
    FileDescriptor(FileDescriptor &&other) noexcept;
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;
    ~FileDescriptor();

    int get() const { return fd_; }
    // Closes now and reports a failure, which the destructor cannot.
    void close(const std::string &path);

private:
    int fd_ = -1;
};

// Opens an existing regular file with the access mode given (O_RDONLY,
// O_RDWR). Anything else, a directory, a device or a pipe, is refused
// without being read. Errors name nameForErrors, by default the path.
FileDescriptor openRegularFile(
    const std::string &path, int accessMode, const std::string &nameForErrors);

inline FileDescriptor openRegularFileForReading(const std::string &path)
{
    return openRegularFile(path, O_RDONLY, path);
}

// What the file holds from its current position on, but no more than
// limit + 1 bytes, so that a longer file shows as such.
std::string readAtMost(int fd, std::size_t limit, const std::string &path);
