#pragma once

#include "grid.h"

#include <algorithm>
#include <initializer_list>

// A hand-made position for the logical solver: every cell empty with all
// nine marks unless the test says otherwise. Cells are named as people
// name them, row and column counted from 1.
struct Position
{
    solver::Grid digits {};
    solver::Candidates marks = allMarks();

    static solver::Candidates allMarks()
    {
        solver::Candidates marks;
        marks.fill(solver::AllDigits);
        return marks;
    }

    // Places the digits of a row given as text ('.' empty), leaving the marks stale.
    Position &row(int row, const char *text)
    {
        for (int col = 1; col <= 9; ++col) {
            const char c = text[col - 1];
            digits[rc(row, col)] = (c >= '1' && c <= '9') ? std::uint8_t(c - '0') : 0;
        }
        return *this;
    }

    Position &only(int row, int col, std::initializer_list<int> kept)
    {
        solver::DigitSet set = 0;
        for (int digit : kept)
            set |= solver::digitBit(digit);
        marks[rc(row, col)] = set;
        return *this;
    }

    // Takes the digits off the marks of every cell of the list.
    Position &strike(std::initializer_list<int> cells, std::initializer_list<int> gone)
    {
        for (int cell : cells) {
            for (int digit : gone)
                marks[cell] &= ~solver::digitBit(digit);
        }
        return *this;
    }

    // Takes the digits off the marks of the group's cells, but for the ones kept.
    template<typename InGroup>
    Position &strikeWhere(
        InGroup inGroup, std::initializer_list<int> gone, std::initializer_list<int> kept)
    {
        for (int cell = 0; cell < solver::CellCount; ++cell) {
            if (!inGroup(cell) || std::find(kept.begin(), kept.end(), cell) != kept.end())
                continue;
            for (int digit : gone)
                marks[cell] &= ~solver::digitBit(digit);
        }
        return *this;
    }

    Position &strikeInRow(int row, std::initializer_list<int> gone, std::initializer_list<int> kept)
    {
        return strikeWhere([row](int cell) { return solver::rowOf(cell) == row - 1; }, gone, kept);
    }

    Position &strikeInColumn(
        int col, std::initializer_list<int> gone, std::initializer_list<int> kept)
    {
        return strikeWhere([col](int cell) { return solver::colOf(cell) == col - 1; }, gone, kept);
    }

    Position &strikeInBox(int box, std::initializer_list<int> gone, std::initializer_list<int> kept)
    {
        return strikeWhere([box](int cell) { return solver::boxOf(cell) == box - 1; }, gone, kept);
    }

    static constexpr int rc(int row, int col) { return solver::cellAt(row - 1, col - 1); }
};

// Cell rNcM, as people name it.
constexpr int rc(int row, int col)
{
    return Position::rc(row, col);
}
