#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <tuple>

// The value of a file's extended attribute, or nullopt if it has none.
inline std::optional<std::string> attributeOf(const std::string &path, const char *name)
{
    char value[1024];
    const ssize_t size = ::lgetxattr(path.c_str(), name, value, sizeof value);
    if (size < 0)
        return std::nullopt;
    return std::string(value, std::size_t(size));
}

// What makes a file the one its user knows, apart from its bytes.
struct FileIdentity
{
    nlink_t links;
    uid_t owner;
    gid_t group;
    mode_t mode;
    std::optional<std::string> attribute; // user.sudoku-test
    std::optional<std::string> acl; // system.posix_acl_access

    bool operator==(const FileIdentity &) const = default;
};

// For gtest's failure messages.
inline void PrintTo(const FileIdentity &identity, std::ostream *out)
{
    *out << "links " << identity.links << ", owner " << identity.owner << ":" << identity.group
         << ", mode " << std::oct << identity.mode << std::dec << ", attribute "
         << identity.attribute.value_or("(none)") << ", acl of "
         << (identity.acl ? identity.acl->size() : 0) << " bytes";
}

inline FileIdentity identityOf(const std::string &path)
{
    struct stat info
    { };
    ::lstat(path.c_str(), &info);
    return { info.st_nlink, info.st_uid, info.st_gid, info.st_mode,
        attributeOf(path, "user.sudoku-test"), attributeOf(path, "system.posix_acl_access") };
}

inline ino_t inodeOf(const std::string &path)
{
    struct stat info
    { };
    ::lstat(path.c_str(), &info);
    return info.st_ino;
}
