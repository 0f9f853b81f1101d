#pragma once

#include <string>
#include <string_view>

// Gives the file at path exactly these contents, or leaves it as it was.
// The bytes go to a new file beside it, which is flushed to disk and then
// renamed over the target; on any failure the new file is removed and the
// target is untouched. An existing target keeps its permissions; a symbolic
// link is followed, not replaced. A target that exists but is not a regular
// file, or that may not be written, is refused.
void replaceFile(const std::string &path, std::string_view contents);
