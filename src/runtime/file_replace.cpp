#include "file_replace.h"

#include "file_descriptor.h"
#include "file_io.h"
#include "io_error.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Target
{
    std::string path;
    std::optional<mode_t> mode; // the permissions of the file it replaces, if any
};

// The file a save must end up in: a link's target, checked for being writable.
Target resolveTarget(const std::string &path)
{
    Target target { path, std::nullopt };
    char resolved[PATH_MAX];
    struct stat info
    { };
    if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)
        && ::realpath(path.c_str(), resolved))
        target.path = resolved;
    if (::stat(target.path.c_str(), &info) != 0)
        return target; // a new file; creating it reports what is wrong with the name
    if (!S_ISREG(info.st_mode))
        throw ioErrorFor(S_ISDIR(info.st_mode) ? EISDIR : EACCES, path);
    if (::access(target.path.c_str(), W_OK) != 0)
        throw ioErrorFor(errno, path);
    target.mode = info.st_mode & 07777;
    return target;
}

std::string directoryOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file of our own in dir, named so that no other file is touched.
FileDescriptor createUniqueFile(const std::string &dir, const std::string &path, std::string &name)
{
    std::random_device entropy;
    for (int attempt = 0;; ++attempt) {
        name = dir + "/.sudoku-aid-" + std::to_string(entropy()) + ".tmp";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return FileDescriptor(fd);
        if (errno != EEXIST || attempt == 100)
            throw ioErrorFor(errno, path);
    }
}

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

} // namespace

void replaceFile(const std::string &path, std::string_view contents)
{
    const Target target = resolveTarget(path);
    const std::string dir = directoryOf(target.path);
    std::string tempName;
    FileDescriptor file = createUniqueFile(dir, path, tempName);
    try {
        if (target.mode && ::fchmod(file.get(), *target.mode) != 0)
            throw ioErrorFor(errno, path);
        writeAll(file.get(), contents, path);
        if (fileIo().fsync(file.get()) != 0)
            throw ioErrorFor(errno, path);
        file.close(path);
        if (::rename(tempName.c_str(), target.path.c_str()) != 0)
            throw ioErrorFor(errno, path);
    } catch (...) {
        ::unlink(tempName.c_str());
        throw;
    }
    // The directory is not flushed: should the system stop before the rename
    // reaches the disk, the old file is still there, whole.
}
