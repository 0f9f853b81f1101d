#pragma once

#include "board.h"

#include <array>
#include <cstdint>

// The values of one group's nine cells.
using GroupValues = std::array<std::uint16_t, BoardSize>;

// The digits placed two or more times among a group's values, bit d for
// digit d. Values outside 1..9 are no digit.
std::uint16_t repeatedDigits(const GroupValues &values);

// The number of (group, digit) pairs, over the 9 columns, 9 rows and 9 boxes,
// in which the digit is placed two or more times. Values outside 1..9 count
// in no group.
std::uint16_t CountConflicts();
