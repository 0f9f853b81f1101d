/*
 * Counts repeated digits over the 27 groups of Board: each value feeds the tally of its column,
 * row and box, and the tallies' repeated digits are summed.
 */
#include "conflicts.h"

int RepeatTally::repeatedCount() const
{
    int count = 0;
    // Each pass clears the lowest set bit, so repeated 0b10100 gives 2.
    for (unsigned digits = repeated; digits != 0; digits &= digits - 1)
        ++count; // a repeat is rare: the loop is mostly not entered
    return count;
}

std::uint16_t CountConflicts()
{
    RepeatTally columns[BoardSize], rows[BoardSize], boxes[BoardSize];
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            const std::uint16_t value = Board[col][row].Value;
            columns[col].add(value);
            rows[row].add(value);
            boxes[boxOf(col, row)].add(value);
        }
    int result = 0;
    for (int group = 0; group < BoardSize; ++group)
        result += columns[group].repeatedCount() + rows[group].repeatedCount()
            + boxes[group].repeatedCount();
    return std::uint16_t(result);
}
