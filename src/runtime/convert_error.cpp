/*
 * Builds the ConvertError message for a non-integer text, quoting at most MaxQuotedLength of its
 * bytes in UTF-8, with an ellipsis when they are cut.
 */
#include "convert_error.h"

namespace {

// Board files are 8-bit text: each byte is one character (Latin-1).
void appendLatin1AsUtf8(std::string &out, std::string_view text)
{
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += char(c);
        } else {
            // A byte of 0x80 or more becomes two UTF-8 bytes; for example 0xE9 gives 0xC3 0xA9.
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        }
    }
}

} // namespace

ConvertError invalidIntegerError(std::string_view text, bool truncated)
{
    if (text.size() > MaxQuotedLength) {
        text = text.substr(0, MaxQuotedLength);
        truncated = true;
    }
    std::string message = "'";
    appendLatin1AsUtf8(message, text);
    if (truncated)
        message += "\u2026";
    message += "' is not a valid integer value";
    return ConvertError(message);
}
