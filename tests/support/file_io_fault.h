#pragma once

#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <unistd.h>

// Replaces the calls that file writing goes through, for one test.
class FileIoOverride
{
public:
    explicit FileIoOverride(FileIo calls)
        : saved_(fileIo())
    {
        fileIo() = calls;
    }
    ~FileIoOverride() { fileIo() = saved_; }
    FileIoOverride(const FileIoOverride &) = delete;
    FileIoOverride &operator=(const FileIoOverride &) = delete;

private:
    FileIo saved_;
};

// A disk with room for 16 bytes: writes past that fail as a full disk does.
inline ssize_t writeUntilDiskFull(int fd, const void *data, std::size_t size)
{
    constexpr off_t capacity = 16;
    const off_t used = ::lseek(fd, 0, SEEK_CUR);
    if (used >= capacity) {
        errno = ENOSPC;
        return -1;
    }
    return ::write(fd, data, std::min(size, std::size_t(capacity - used)));
}

inline int failingFsync(int)
{
    errno = EIO;
    return -1;
}
