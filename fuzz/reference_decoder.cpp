/*
 * Decodes a board file into 810 sixteen-bit words, one per line, each read by parseInteger; the
 * first refused line stops it with refusalMessage's text and no words.
 */
#include "reference_decoder.h"

namespace reference {

namespace {

    constexpr std::size_t WordCount = 810;

    std::string_view beforeNul(std::string_view text)
    {
        return text.substr(0, text.find('\0'));
    }

    bool isDigitOf(char c, bool hex)
    {
        if (c >= '0' && c <= '9')
            return true;
        return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    }

    std::uint64_t valueOf(std::string_view digits, unsigned base)
    {
        std::uint64_t value = 0;
        for (char c : digits) {
            // A letter is lower-cased by setting bit 0x20, so 'B' and 'b' both give 11.
            const unsigned digit = c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
            value = value * base + digit;
        }
        return value;
    }

} // namespace

std::optional<std::int32_t> parseInteger(std::string_view text)
{
    text = beforeNul(text);
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    bool hex = false;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (text.substr(i, 2) == "0x" || text.substr(i, 2) == "0X") {
        hex = true;
        i += 2;
    }
    std::string_view digits = text.substr(i);
    if (digits.empty())
        return std::nullopt;
    for (char c : digits)
        if (!isDigitOf(c, hex))
            return std::nullopt;
    // Leading zeros don't count toward the length limit; one is kept so "000" reads as 0.
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.size() > (hex ? 8u : 10u))
        return std::nullopt;
    const std::uint64_t value = valueOf(digits, hex ? 16 : 10);
    if (!hex && value > (negative ? 2147483648u : 2147483647u))
        return std::nullopt;
    // Hex is bounded only by its eight digits, so "$FFFFFFFF" gives pattern 0xFFFFFFFF and reads
    // as -1, as does "-$1".
    const std::uint32_t pattern = std::uint32_t(value);
    return std::int32_t(negative ? 0u - pattern : pattern);
}

std::string refusalMessage(std::string_view text)
{
    text = beforeNul(text);
    const bool cut = text.size() > 64;
    std::string quoted;
    for (unsigned char c : text.substr(0, 64)) {
        if (c < 0x80) {
            quoted += char(c);
        } else {
            // A byte from 0x80 up becomes two UTF-8 bytes as if it were Latin-1: 0xE9 gives 0xC3
            // 0xA9.
            quoted += char(0xC0 | (c >> 6));
            quoted += char(0x80 | (c & 0x3F));
        }
    }
    return "'" + quoted + (cut ? "\u2026" : "") + "' is not a valid integer value";
}

Decoded decodeBoardFile(std::string_view bytes)
{
    Decoded decoded;
    std::size_t pos = 0;
    for (std::size_t word = 0; word < WordCount; ++word) {
        std::string text;
        bool textEnded = false;
        while (pos < bytes.size()) {
            const char c = bytes[pos++];
            if (c == '\n')
                break;
            // A carriage return is dropped anywhere in the line; byte 26 ends the line's text, and
            // the rest up to the newline is skipped.
            if (textEnded || c == '\r')
                continue;
            if (c == 26)
                textEnded = true;
            else
                text += c;
        }
        // When the bytes run out before 810 lines, each missing line has empty text and is
        // refused.
        const std::optional<std::int32_t> value = parseInteger(text);
        if (!value)
            return Decoded { {}, refusalMessage(text) };
        // Kept modulo 2^16: -1 becomes 65535.
        decoded.words.push_back(std::uint16_t(*value));
    }
    return decoded;
}

} // namespace reference
