#include "file_replace.h"

#include "file_descriptor.h"
#include "file_identity.h"
#include "file_io.h"
#include "file_overwrite.h"
#include "io_error.h"
#include "write_all.h"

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
    std::optional<struct stat> existing; // the file it replaces, if any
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
    // Neither way of saving may get round a file its user made read-only.
    if (::access(target.path.c_str(), W_OK) != 0)
        throw ioErrorFor(errno, path);
    target.existing = info;
    return target;
}

std::string directoryOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file of our own beside the one it is to replace.
struct TempFile
{
    FileDescriptor file;
    std::string name;
};

// Named so that no other file is touched.
TempFile createTempFile(const std::string &target, const std::string &path)
{
    const std::string dir = directoryOf(target);
    std::random_device entropy;
    for (int attempt = 0;; ++attempt) {
        std::string name = dir + "/.sudoku-aid-" + std::to_string(entropy()) + ".tmp";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return { FileDescriptor(fd), std::move(name) };
        if (errno != EEXIST || attempt == 100)
            throw ioErrorFor(errno, path);
    }
}

void renameIntoPlace(
    TempFile &temp, const std::string &target, const std::string &path, std::string_view contents)
{
    try {
        writeAll(temp.file.get(), contents, path);
        if (fileIo().fsync(temp.file.get()) != 0)
            throw ioErrorFor(errno, path);
        temp.file.close(path);
        if (::rename(temp.name.c_str(), target.c_str()) != 0)
            throw ioErrorFor(errno, path);
    } catch (...) {
        ::unlink(temp.name.c_str());
        throw;
    }
    // The directory is not flushed: should the system stop before the rename
    // reaches the disk, the old file is still there, whole.
}

// False, with nothing changed, when a file renamed over the target could not
// be the same file to its user as the one it replaces.
bool replaceByRename(const Target &target, const std::string &path, std::string_view contents)
{
    if (target.existing->st_nlink != 1)
        return false; // a rename would leave the other names on the old bytes
    std::optional<TempFile> temp;
    try {
        temp = createTempFile(target.path, path);
    } catch (const InOutError &) {
        return false; // a folder that takes no new files may still let the file be written
    }
    if (!takeOverIdentity(target.path, *target.existing, temp->file.get())) {
        ::unlink(temp->name.c_str());
        return false;
    }
    renameIntoPlace(*temp, target.path, path, contents);
    return true;
}

} // namespace

void replaceFile(const std::string &path, std::string_view contents)
{
    const Target target = resolveTarget(path);
    if (!target.existing) {
        TempFile temp = createTempFile(target.path, path);
        renameIntoPlace(temp, target.path, path, contents);
    } else if (!replaceByRename(target, path, contents)) {
        overwriteFile(target.path, path, contents);
    }
}
