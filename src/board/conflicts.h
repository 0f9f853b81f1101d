#pragma once

#include "board.h"

#include <cstdint>

// The rule for repeated digits in one group: the values of its cells are
// added one by one, and a digit seen twice or more is repeated. Values
// outside 1..9 are no digit.
struct RepeatTally
{
    std::uint16_t seen = 0; // bit d: digit d
    std::uint16_t repeated = 0;

    void add(std::uint16_t value)
    {
        if (!isDigit(value)) // a larger number from a file is no digit
            return;
        const auto bit = std::uint16_t(1u << value);
        repeated |= seen & bit;
        seen |= bit;
    }
    int repeatedCount() const;
};

// The number of (group, digit) pairs, over the 9 columns, 9 rows and 9 boxes,
// in which the digit is placed two or more times. Values outside 1..9 count
// in no group.
std::uint16_t CountConflicts();
