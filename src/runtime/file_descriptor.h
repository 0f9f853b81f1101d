#pragma once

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

// Opens an existing regular file for reading. Anything else, a directory, a
// device or a pipe, is refused without being read.
FileDescriptor openRegularFileForReading(const std::string &path);
