#pragma once

#include <sys/types.h>

#include <cstddef>

// The system calls that writing a file goes through. Tests replace them to
// cause failures that cannot be caused for real, such as a full disk.
struct FileIo
{
    ssize_t (*write)(int fd, const void *data, std::size_t size);
    int (*fsync)(int fd);
};

FileIo &fileIo();
