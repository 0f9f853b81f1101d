#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A text that is not an integer.
class ConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How many characters of the offending text the message shows; a longer
// text is cut there and followed by "…".
constexpr std::size_t MaxQuotedLength = 64;

// "'<text>' is not a valid integer value", the text's 8-bit characters given
// in UTF-8. Pass truncated when text is only the start of a longer one.
ConvertError invalidIntegerError(std::string_view text, bool truncated = false);
