#pragma once

#include "board.h"

#include <cstdint>
#include <vector>

// The rules as the tests state them, cell by cell, with nothing of the
// program's own code: the expectation that the board's rules are checked
// against wherever a test needs it.

// The cells of the 27 groups: 9 columns, 9 rows, 9 boxes, as (col, row).
inline std::vector<std::vector<std::pair<int, int>>> referenceGroups()
{
    std::vector<std::vector<std::pair<int, int>>> groups;
    for (int i = 0; i < BoardSize; ++i) {
        std::vector<std::pair<int, int>> column, row, box;
        for (int j = 0; j < BoardSize; ++j) {
            column.emplace_back(i, j);
            row.emplace_back(j, i);
            box.emplace_back(i / 3 * 3 + j / 3, i % 3 * 3 + j % 3);
        }
        groups.push_back(column);
        groups.push_back(row);
        groups.push_back(box);
    }
    return groups;
}

// Digit d is possible in a cell unless a cell sharing its column, its row
// or its box (the cell itself included) holds d.
inline bool referenceDigitPossible(const TBoard &board, int col, int row, int d)
{
    for (int c = 0; c < BoardSize; ++c)
        for (int r = 0; r < BoardSize; ++r) {
            const bool shares = c == col || r == row || (c / 3 == col / 3 && r / 3 == row / 3);
            if (shares && board[c][r].Value == d)
                return false;
        }
    return true;
}

// The number of (group, digit) pairs in which the digit stands twice or more.
inline int referenceConflictCount(const TBoard &board)
{
    int count = 0;
    for (const auto &group : referenceGroups())
        for (int d = 1; d <= 9; ++d) {
            int seen = 0;
            for (const auto &[col, row] : group)
                seen += board[col][row].Value == d;
            count += seen >= 2;
        }
    return count;
}
