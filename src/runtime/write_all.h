#pragma once

#include <string>
#include <string_view>

// Writes all of contents at fd's offset through the fileIo() calls, going on
// after short writes; a failure throws the InOutError for path.
void writeAll(int fd, std::string_view contents, const std::string &path);
