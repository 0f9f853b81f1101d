#pragma once

#include "board.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

// Boards for the puzzle text tests, written out by hand.

// Nine rows, top to bottom, one character per column: '1'..'9' place that
// digit, anything else leaves the cell empty.
using RowTexts = std::array<const char *, BoardSize>;

inline TBoard boardOfRows(const RowTexts &rows)
{
    TBoard board {};
    for (int row = 0; row < BoardSize; ++row)
        for (int col = 0; col < BoardSize; ++col) {
            const char c = rows[row][col];
            board[col][row].Value = (c >= '1' && c <= '9') ? std::uint16_t(c - '0') : 0;
        }
    return board;
}

inline void setFlags(TCell &cell, const char *digits, std::uint16_t on = 1)
{
    for (const char *d = digits; *d; ++d)
        cell.Candidates[*d - '0'] = on;
}

// A board whose transpose differs: a 4 at column 2, row 7 (with flags that
// no text shows), candidates 1389 at column 7, row 2, a lone candidate 5 at
// column 0, row 1, a Value of 12 (empty) with candidates 26 at column 5,
// row 0, and the digits 7 at (4, 4) and 9 at (8, 8).
inline TBoard asymmetricBoard()
{
    TBoard board {};
    board[2][7].Value = 4;
    setFlags(board[2][7], "124", 3);
    setFlags(board[7][2], "1389", 0xFFFF);
    setFlags(board[0][1], "5");
    board[5][0].Value = 12;
    setFlags(board[5][0], "26");
    board[4][4].Value = 7;
    board[8][8].Value = 9;
    board[0][0].Value = 0xFFFF;
    return board;
}

inline void expectSameBoard(const TBoard &actual, const TBoard &expected)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row) {
            const TCell &a = actual[col][row];
            const TCell &e = expected[col][row];
            EXPECT_EQ(a.Value, e.Value) << "cell (" << col << ", " << row << ")";
            for (int d = 1; d <= DigitCount; ++d)
                EXPECT_EQ(a.Candidates[d], e.Candidates[d])
                    << "cell (" << col << ", " << row << ") flag " << d;
        }
}
