#pragma once

#include <string>
#include <sys/stat.h>

// Gives the new file open at newFd all that makes the old file at oldPath the
// file its user knows, apart from its bytes: owner and group, extended
// attributes (its access control list among them) and permissions. False when
// any of that cannot be given; a file renamed over the old one would then
// differ from it, so the caller writes the old file in place instead.
bool takeOverIdentity(const std::string &oldPath, const struct stat &old, int newFd);
