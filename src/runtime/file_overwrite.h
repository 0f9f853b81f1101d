#pragma once

#include <string>
#include <string_view>

// Writes contents over the existing regular file at target where it lies, so
// that it stays the same file: its other hard links, owner, group, access
// control list and attributes are untouched. The old bytes are read first;
// should writing or flushing fail, they are written back before the error is
// reported, so the earlier file is whole wherever the disk allows it. Errors
// are reported for path, the name the user gave.
void overwriteFile(const std::string &target, const std::string &path, std::string_view contents);
