/*
 * Converts text to a 32-bit integer as it streams in: append feeds each byte to the state machine
 * in scan and scanDigit and keeps the start of the text for the error message, and value judges
 * the final state.
 */
#include "integer_text.h"

#include "convert_error.h"

#include <algorithm>
#include <cstring>

namespace {

// 2^31 is accepted only with a minus sign, which value checks; any larger decimal is invalid at
// once.
constexpr std::uint64_t MaxNegativeMagnitude = 2147483648u; // -2^31
constexpr int MaxHexDigits = 8;

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isHexPrefix(char c)
{
    return c == '$' || c == 'x' || c == 'X';
}

} // namespace

void IntegerText::append(std::string_view chunk)
{
    if (ended_)
        return;
    // Only the text before a byte 0 counts, and later chunks are ignored.
    if (const void *nul = std::memchr(chunk.data(), '\0', chunk.size())) {
        chunk = chunk.substr(0, static_cast<const char *>(nul) - chunk.data());
        ended_ = true;
    }
    // Keeping one byte past MaxQuotedLength makes invalidIntegerError cut the quote and add the
    // ellipsis; truncated_ notes bytes dropped beyond it.
    const std::size_t room = MaxQuotedLength + 1 - std::min(head_.size(), MaxQuotedLength + 1);
    head_.append(chunk.substr(0, room));
    truncated_ = truncated_ || chunk.size() > room;
    for (char c : chunk) {
        if (state_ == State::Invalid)
            break;
        scan(c);
    }
}

void IntegerText::scan(char c)
{
    const int digit = digitValue(c);
    switch (state_) {
    case State::Blanks:
        if (c == ' ')
            return;
        if (c == '+' || c == '-') {
            negative_ = c == '-';
            state_ = State::Sign;
            return;
        }
        [[fallthrough]];
    case State::Sign:
        if (isHexPrefix(c))
            state_ = State::HexPrefix;
        else if (c == '0')
            state_ = State::Zero;
        else if (digit >= 0 && digit <= 9)
            scanDigit(digit, 10);
        else
            state_ = State::Invalid;
        return;
    case State::Zero:
        // After a leading 0, an x makes it the 0x prefix, while other digits continue as decimal,
        // so 012 is twelve.
        if (c == 'x' || c == 'X')
            state_ = State::HexPrefix;
        else if (digit >= 0 && digit <= 9)
            scanDigit(digit, 10);
        else
            state_ = State::Invalid;
        return;
    case State::Decimal:
        if (digit >= 0 && digit <= 9)
            scanDigit(digit, 10);
        else
            state_ = State::Invalid;
        return;
    case State::HexPrefix:
    case State::Hex:
        if (digit >= 0)
            scanDigit(digit, 16);
        else
            state_ = State::Invalid;
        return;
    case State::Invalid:
        return;
    }
}

void IntegerText::scanDigit(int digit, int base)
{
    if (base == 16) {
        state_ = State::Hex;
        // Leading zeros are not counted, so 0x000000FF has two significant digits; a ninth
        // significant digit makes the text invalid.
        if (magnitude_ != 0 || digit != 0)
            ++hexDigits_;
        if (hexDigits_ > MaxHexDigits)
            state_ = State::Invalid;
    } else {
        state_ = State::Decimal;
    }
    magnitude_ = magnitude_ * base + digit;
    if (base == 10 && magnitude_ > MaxNegativeMagnitude)
        state_ = State::Invalid;
}

std::int32_t IntegerText::value() const
{
    const bool complete = state_ == State::Zero || state_ == State::Decimal || state_ == State::Hex;
    // A positive decimal must stay below 2^31; hexadecimal was already held to eight digits.
    const bool inRange = state_ != State::Decimal || negative_ || magnitude_ < MaxNegativeMagnitude;
    if (!complete || !inRange)
        throw invalidIntegerError(head_, truncated_);
    // Hexadecimal digits are a 32-bit pattern, negated as such.
    const std::uint32_t pattern = std::uint32_t(magnitude_);
    // Negating the unsigned pattern avoids overflow: -2147483648 works, and -$FFFFFFFF gives 1.
    return std::int32_t(negative_ ? 0u - pattern : pattern);
}

std::int32_t strToInt(std::string_view text)
{
    IntegerText integer;
    integer.append(text);
    return integer.value();
}
