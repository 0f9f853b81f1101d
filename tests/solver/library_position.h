#pragma once

#include "position.h"

#include <sstream>
#include <string>

// A position in the library format that solvers trade cases in:
// ":0000:x:<cells>:<struck>::", the cells row by row ('.' empty, a digit a given, '+' before a
// digit placed since), then the struck candidates as digit, row and column, blank-separated.
// The marks are those the digits allow, less the struck ones.
inline Position libraryPosition(const std::string &line)
{
    std::istringstream fields(line);
    std::string cells, struck;
    for (int field = 0; field < 4; ++field)
        std::getline(fields, cells, ':');
    std::getline(fields, struck, ':');
    Position position;
    int cell = 0;
    for (char c : cells) {
        if (c == '+')
            continue;
        position.digits[cell++] = (c >= '1' && c <= '9') ? std::uint8_t(c - '0') : 0;
    }
    position.marks = solver::candidatesOf(position.digits);
    std::istringstream gone(struck);
    for (std::string entry; gone >> entry;)
        position.marks[rc(entry[1] - '0', entry[2] - '0')] &= ~solver::digitBit(entry[0] - '0');
    return position;
}
