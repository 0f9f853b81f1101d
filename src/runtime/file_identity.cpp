#include "file_identity.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace {

using Names = std::vector<std::string>;

Names splitNames(const std::vector<char> &list)
{
    Names names;
    for (auto start = list.begin(); start != list.end();) {
        const auto end = std::find(start, list.end(), '\0');
        names.emplace_back(start, end);
        start = end == list.end() ? end : end + 1;
    }
    return names;
}

// The names listFn gives, asking again should they grow between the two calls.
// No names on a file system without extended attributes; nullopt on failure.
template<typename ListFn>
std::optional<Names> attributeNames(ListFn listFn)
{
    for (;;) {
        const ssize_t size = listFn(nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(Names {}) : std::nullopt;
        std::vector<char> list(std::size_t(size) + 1);
        const ssize_t got = listFn(list.data(), list.size());
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return std::nullopt;
        list.resize(std::size_t(got));
        return splitNames(list);
    }
}

std::optional<std::vector<char>> attributeValue(const std::string &path, const std::string &name)
{
    for (;;) {
        const ssize_t size = ::getxattr(path.c_str(), name.c_str(), nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::vector<char> value(std::size_t(size) + 1);
        const ssize_t got = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return std::nullopt;
        value.resize(std::size_t(got));
        return value;
    }
}

bool takeOverOwner(const struct stat &old, int newFd)
{
    struct stat now
    { };
    if (::fstat(newFd, &now) != 0)
        return false;
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid)
        return true;
    return ::fchown(newFd, old.st_uid, old.st_gid) == 0;
}

bool copyAttribute(const std::string &oldPath, const std::string &name, int newFd)
{
    const auto value = attributeValue(oldPath, name);
    return value && ::fsetxattr(newFd, name.c_str(), value->data(), value->size(), 0) == 0;
}

// The new file may have been given attributes of its own on creation, such
// as the folder's default access control list; those the old file lacks go.
bool takeOverAttributes(const std::string &oldPath, int newFd)
{
    const auto oldNames = attributeNames(
        [&](char *list, std::size_t size) { return ::listxattr(oldPath.c_str(), list, size); });
    const auto newNames = attributeNames(
        [&](char *list, std::size_t size) { return ::flistxattr(newFd, list, size); });
    if (!oldNames || !newNames)
        return false;
    for (const std::string &name : *newNames) {
        const bool extra = std::find(oldNames->begin(), oldNames->end(), name) == oldNames->end();
        if (extra && ::fremovexattr(newFd, name.c_str()) != 0)
            return false;
    }
    return std::all_of(oldNames->begin(), oldNames->end(),
        [&](const std::string &name) { return copyAttribute(oldPath, name, newFd); });
}

} // namespace

bool takeOverIdentity(const std::string &oldPath, const struct stat &old, int newFd)
{
    // The owner first: a change of owner clears the set-user-ID and
    // set-group-ID bits, which the permissions, set last, give back.
    return takeOverOwner(old, newFd) && takeOverAttributes(oldPath, newFd)
        && ::fchmod(newFd, old.st_mode & 07777) == 0;
}
