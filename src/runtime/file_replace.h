#pragma once

#include <string>
#include <string_view>

// Gives the file at path exactly these contents, or leaves it as it was.
// Where that keeps the file what it was, the bytes go to a new file beside it,
// which takes over the old one's owner, group, permissions and extended
// attributes (its access control list among them), is flushed to disk and is
// renamed over it; on any failure the new file is removed and the target is
// untouched. A file with other hard links, one whose owner the saver cannot
// give a new file, one whose attributes cannot be copied, or one in a folder
// where the saver may not create files is instead written in place, its old
// bytes put back should that fail. A symbolic link is followed, not replaced.
// A target that exists but is not a regular file, or that may not be
// written, is refused before anything is written.
void replaceFile(const std::string &path, std::string_view contents);
