#pragma once

#include "board.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The engine's own view of a board: row by row, as puzzles are written.
namespace solver {

constexpr int CellCount = BoardSize * BoardSize;

// Indexed by cell = row * 9 + col; 0 is an empty cell.
using Grid = std::array<std::uint8_t, CellCount>;

// Bit d (1..9) set: digit d is possible in the cell.
using DigitSet = std::uint16_t;
using Candidates = std::array<DigitSet, CellCount>;

constexpr DigitSet AllDigits = 0x3FE;

constexpr DigitSet digitBit(int digit)
{
    return DigitSet(1u << digit);
}

// Counted from a table: without a popcount instruction in the baseline x86-64
// set, std::popcount is a library call in the solver's innermost loops.
inline constexpr auto DigitCounts = [] {
    std::array<std::uint8_t, 1024> counts {};
    for (unsigned set = 0; set < counts.size(); ++set)
        counts[set] = std::uint8_t(std::popcount(set));
    return counts;
}();

constexpr int digitCount(DigitSet digits)
{
    return DigitCounts[digits & 0x3FF]; // digits live in bits 1..9
}

// The bits of a set of at most ten things (a group's places, a choice of a few cells).
constexpr int bitCount(unsigned bits)
{
    return DigitCounts[bits & 0x3FF];
}

// The lowest digit of a non-empty set.
constexpr int firstDigit(DigitSet digits)
{
    return std::countr_zero(unsigned(digits));
}

// The digits of a set, lowest first.
inline std::vector<int> digitsOf(DigitSet digits)
{
    std::vector<int> list;
    for (; digits != 0; digits &= digits - 1)
        list.push_back(firstDigit(digits));
    return list;
}

// Calls visit(digit) for each digit of the set, lowest first, without a list.
template<typename Visit>
constexpr void forEachDigit(DigitSet digits, Visit &&visit)
{
    for (; digits != 0; digits &= digits - 1)
        visit(firstDigit(digits));
}

constexpr int cellAt(int row, int col)
{
    return row * BoardSize + col;
}

constexpr int rowOf(int cell)
{
    return cell / BoardSize;
}

constexpr int colOf(int cell)
{
    return cell % BoardSize;
}

// Numbered as the board numbers them.
constexpr int boxOf(int cell)
{
    return ::boxOf(colOf(cell), rowOf(cell));
}

// Per empty cell, the digits its column, row and box still allow.
Candidates candidatesOf(const Grid &grid);

// "r4c3" for row 4, column 3, counted from 1.
std::string cellName(int cell);

// 81 characters row by row: '1'..'9' a digit, anything else empty.
Grid gridFromText(std::string_view text);
// 81 characters row by row, '.' for an empty cell.
std::string textOf(const Grid &grid);

} // namespace solver
