#pragma once

#include <cstdint>

// The number of (group, digit) pairs, over the 9 columns, 9 rows and 9 boxes,
// in which the digit is placed two or more times. Values outside 1..9 count
// in no group.
std::uint16_t CountConflicts();
