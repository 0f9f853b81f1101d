#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A second reading of the board file's rules, written as plainly as they
// read and sharing no code with the program's reader: whole lines are
// kept, numbers are checked digit by digit.
namespace reference {

// The integer a line's text stands for, or nothing.
std::optional<std::int32_t> parseInteger(std::string_view text);

// The message a refused text gets.
std::string refusalMessage(std::string_view text);

struct Decoded
{
    std::vector<std::uint16_t> words; // all 810, when the file loads
    std::string message; // else why not
};

Decoded decodeBoardFile(std::string_view bytes);

} // namespace reference
