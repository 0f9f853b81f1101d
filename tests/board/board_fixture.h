#pragma once

#include "board.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

// Each test starts with the board as the program starts: all zero.
class BoardTest : public ::testing::Test
{
protected:
    void SetUp() override { Board = TBoard {}; }
    void TearDown() override { Board = TBoard {}; }
};

// Nine rows, top to bottom, one character per column: '1'..'9' place that
// digit, anything else leaves the cell empty.
using RowTexts = std::array<const char *, BoardSize>;

inline void placeRows(const RowTexts &rows)
{
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            const char c = rows[row][col];
            Board[col][row].Value = (c >= '1' && c <= '9') ? std::uint16_t(c - '0') : 0;
        }
    }
}

// A complete, valid solution.
inline const RowTexts SolvedGrid = {
    "534678912",
    "672195348",
    "198342567",
    "859761423",
    "426853791",
    "713924856",
    "961537284",
    "287419635",
    "345286179",
};
