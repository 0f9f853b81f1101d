/*
 * Loops on write until every byte is out and retries on EINTR. A write that returns zero is
 * reported as ENOSPC, since looping on it would never end.
 */
#include "write_all.h"

#include "file_io.h"
#include "io_error.h"

#include <cerrno>

void writeAll(int fd, std::string_view contents, const std::string &path)
{
    while (!contents.empty()) {
        const ssize_t written = fileIo().write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw ioErrorFor(written < 0 ? errno : ENOSPC, path);
        contents.remove_prefix(std::size_t(written));
    }
}
