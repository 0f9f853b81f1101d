/*
 * Turns an errno value into an InOutError worded in the user's terms, telling a missing file from
 * a bad path by looking at the parent directory.
 */
#include "io_error.h"

#include <cerrno>
#include <filesystem>

InOutError::InOutError(int code, const std::string &message)
    : std::runtime_error(message)
    , code_(code)
{ }

namespace {

// ENOENT is both "no such file" and "a directory on the way is missing".
bool parentDirectoryExists(const std::string &path)
{
    if (path.empty())
        return false;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare name lies in the current directory, which is taken to exist.
    if (parent.empty())
        return true;
    std::error_code ignored;
    // An error while checking counts as a missing directory, so the name is called invalid.
    return std::filesystem::is_directory(parent, ignored);
}

std::string messageFor(int code, const std::string &path)
{
    switch (code) {
    case ENOENT:
        return parentDirectoryExists(path) ? "File not found" : "Invalid filename";
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(code);
    }
}

} // namespace

InOutError ioErrorFor(int code, const std::string &path)
{
    return InOutError(code, messageFor(code, path));
}
