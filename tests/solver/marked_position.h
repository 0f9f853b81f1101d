#pragma once

#include "position.h"

#include <sstream>
#include <string>

// A position taken down from a board with pencil marks: the digits row by row ('.' empty),
// then each cell's marks row by row, separated by blanks, '.' for a filled cell.
inline Position markedPosition(const char *digits, const char *marks)
{
    Position position;
    std::istringstream cells(marks);
    for (int cell = 0; cell < solver::CellCount; ++cell) {
        const char c = digits[cell];
        position.digits[cell] = (c >= '1' && c <= '9') ? std::uint8_t(c - '0') : 0;
        std::string kept;
        cells >> kept;
        position.marks[cell] = 0;
        for (char digit : kept) {
            if (digit >= '1' && digit <= '9')
                position.marks[cell] |= solver::digitBit(digit - '0');
        }
    }
    return position;
}
