#pragma once

#include <vector>

// Two puzzles whose whole solution path was worked out by hand: the ladder
// takes the simplest step, a full house before a hidden single before a naked
// single, and scans the boxes, then the rows, then the columns, digits from 1.
namespace hand_worked {

// The newspaper puzzle's solution less r1c1, r1c2, r2c1 and r2c2: no group
// has one empty cell, and in box 1 the 3 fits only in r1c2; after it each
// placement leaves a group with one empty cell (row 1, column 1, box 1).
inline constexpr const char *FourEmpty
    = "..4678912..2195348198342567859761423426853791713924856961537284287419635345286179";
inline const std::vector<const char *> FourEmptyPath = {
    "Hidden single: r1c2 = 3",
    "Full house: r1c1 = 5",
    "Full house: r2c1 = 6",
    "Full house: r2c2 = 7",
};

// Every group has two empty cells or more and every digit two places or more;
// no pointing, claiming, pair or triple strikes anything; 1 lies only in
// columns 1 and 9 in rows 2 and 6. After the X-wing, 1 fits only in r8c3 in
// box 7, and singles follow.
inline constexpr const char *XWingPuzzle
    = "6..987.2..9745286.258..6749..2.98.7676.2.5498.8976423.876523914.3.879652925641387";
inline const std::vector<const char *> XWingPath = {
    "X-wing on 1: r1c9<>1, r4c1<>1, r8c1<>1",
    "Hidden single: r8c3 = 1",
    "Full house: r8c1 = 4",
    "Hidden single: r4c2 = 4",
    "Full house: r1c2 = 1",
    "Hidden single: r1c3 = 4",
    "Full house: r2c1 = 3",
    "Full house: r2c9 = 1",
    "Full house: r5c3 = 3",
    "Full house: r5c5 = 1",
    "Full house: r4c4 = 3",
    "Full house: r3c4 = 1",
    "Full house: r3c5 = 3",
    "Hidden single: r1c9 = 3",
    "Full house: r1c7 = 5",
    "Full house: r4c7 = 1",
    "Full house: r6c9 = 5",
    "Full house: r4c1 = 5",
    "Full house: r6c1 = 1",
};

} // namespace hand_worked
