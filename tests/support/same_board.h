#pragma once

#include "board.h"

#include <cstring>

// Two boards alike to the last bit of every cell.
inline bool sameBoard(const TBoard &a, const TBoard &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
