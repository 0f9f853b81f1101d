#pragma once

#include "text_sink.h"

#include <cstdint>
#include <string>
#include <string_view>

// A text converted to an integer as it streams in, so that a text of any
// length needs no more memory than its first few characters.
//
// Accepted: leading spaces, at most one "+" or "-", then decimal digits, or
// hexadecimal digits after "$", "x", "X", "0x" or "0X"; nothing may follow
// the digits. A byte 0 ends the text. Decimal numbers must fit in a signed
// 32-bit integer; hexadecimal ones may have up to eight significant digits
// and are read as a 32-bit pattern.
class IntegerText final : public TextSink
{
public:
    void append(std::string_view chunk) override;

    // The integer, or ConvertError quoting the text.
    std::int32_t value() const;

private:
    enum class State { Blanks, Sign, Zero, HexPrefix, Decimal, Hex, Invalid };

    void scan(char c);
    void scanDigit(int digit, int base);

    State state_ = State::Blanks;
    bool ended_ = false; // a byte 0 was seen
    bool negative_ = false;
    std::uint64_t magnitude_ = 0;
    int hexDigits_ = 0; // significant ones, leading zeros not counted
    std::string head_; // the start of the text, for the error message
    bool truncated_ = false;
};

// The integer that text stands for, or ConvertError.
std::int32_t strToInt(std::string_view text);
