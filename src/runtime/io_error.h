#pragma once

#include <stdexcept>
#include <string>

// A failed file operation. Carries the system's error code (errno) and a
// message that says what went wrong in the user's terms.
class InOutError : public std::runtime_error
{
public:
    InOutError(int code, const std::string &message);

    int code() const { return code_; }

private:
    int code_;
};

// The error for a call on path that failed with errno code:
// "File not found", "Invalid filename", "Too many open files",
// "File access denied", or "I/O error <code>" for any other code.
InOutError ioErrorFor(int code, const std::string &path);
