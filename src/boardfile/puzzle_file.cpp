#include "puzzle_file.h"

#include "file_descriptor.h"
#include "io_error.h"
#include "puzzle_text.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The whole file if it is no larger than limit.
std::optional<std::string> readSmallFile(const std::string &path, std::size_t limit)
{
    const FileDescriptor file = openRegularFileForReading(path);
    std::string bytes(limit + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw ioErrorFor(errno, path);
        if (n == 0)
            break;
        got += std::size_t(n);
    }
    if (got > limit)
        return std::nullopt;
    bytes.resize(got);
    return bytes;
}

} // namespace

std::optional<TBoard> readPuzzleFile(const std::string &path)
{
    try {
        const std::optional<std::string> text = readSmallFile(path, MaxPuzzleFileBytes);
        return text ? parsePuzzleText(*text, nullptr) : std::nullopt;
    } catch (const InOutError &) {
        return std::nullopt;
    }
}
