#include "position.h"
#include "search/bit_propagation.h"
#include "search/bit_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

// The deductions the solution search makes before it guesses, on hand-made
// positions: the triads, where a row or a column crosses a box, and what
// singles and locked candidates alone would have left to the search.
namespace {

using solver::bits::BitBoard;

// The board of a position: its digits placed, the digits its marks lack ruled out.
BitBoard boardOf(const Position &position)
{
    BitBoard board = solver::bits::bitBoardOf(position.digits);
    for (int cell = 0; cell < solver::CellCount; ++cell) {
        for (int digit = 1; position.digits[cell] == 0 && digit <= 9; ++digit) {
            if (!(position.marks[cell] & solver::digitBit(digit)))
                solver::bits::ruleOut(board, cell, digit - 1);
        }
    }
    return board;
}

// The digits that may still stand in the cell, as "123".
std::string digitsAt(const BitBoard &board, int cell)
{
    std::string digits;
    const int band = cell / solver::bits::BandCellCount;
    for (int digit = 0; digit < 9; ++digit) {
        if (solver::bits::placesOf(board, digit, band) >> cell % solver::bits::BandCellCount & 1)
            digits += char('1' + digit);
    }
    return digits;
}

std::vector<int> row(int row, int fromCol, int toCol)
{
    std::vector<int> cells;
    for (int col = fromCol; col <= toCol; ++col)
        cells.push_back(rc(row, col));
    return cells;
}

std::vector<int> column(int col, int fromRow, int toRow)
{
    std::vector<int> cells;
    for (int row = fromRow; row <= toRow; ++row)
        cells.push_back(rc(row, col));
    return cells;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Position keepingOnly(const std::vector<int> &cells, std::initializer_list<int> kept)
{
    Position position;
    for (int cell : cells)
        position.only(solver::rowOf(cell) + 1, solver::colOf(cell) + 1, kept);
    return position;
}

std::string without(std::string digits, const std::string &gone)
{
    std::erase_if(digits, [&gone](char digit) { return gone.find(digit) != std::string::npos; });
    return digits;
}

struct TriadCase
{
    const char *name;
    Position position;
    std::vector<int> triad;
    const char *held; // the digits the triad's cells are left with
    std::vector<int> losing; // the cells that lose them
};

void PrintTo(const TriadCase &c, std::ostream *out)
{
    *out << c.name;
}

class Triads : public ::testing::TestWithParam<TriadCase>
{ };

bool among(const std::vector<int> &cells, int cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

TEST_P(Triads, HoldTheirThreeDigitsAndNoOther)
{
    const TriadCase &c = GetParam();
    const BitBoard before = boardOf(c.position);
    BitBoard board = before;
    ASSERT_TRUE(solver::bits::propagateWithTriads(board));
    for (int cell = 0; cell < solver::CellCount; ++cell) {
        const std::string expected = among(c.triad, cell) ? c.held
            : among(c.losing, cell)                       ? without(digitsAt(before, cell), c.held)
                                                          : digitsAt(before, cell);
        EXPECT_EQ(digitsAt(board, cell), expected)
            << "r" << solver::rowOf(cell) + 1 << "c" << solver::colOf(cell) + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, Triads,
    ::testing::Values(
        // r1c1..3 can hold only 1, 2 and 3, so they do: the rest of row 1 and of box 1 lose them.
        TriadCase { "ThreeDigitsReachARowTriad", keepingOnly(row(1, 1, 3), { 1, 2, 3 }),
            row(1, 1, 3), "123", row(1, 4, 9) + row(2, 1, 3) + row(3, 1, 3) },
        // The same down column 1: rows 4..9 of the column and columns 2..3 of box 1.
        TriadCase { "ThreeDigitsReachAColumnTriad", keepingOnly(column(1, 1, 3), { 1, 2, 3 }),
            column(1, 1, 3), "123", column(1, 4, 9) + column(2, 1, 3) + column(3, 1, 3) },
        // Row 1 has 1, 2 and 3 only in r1c1..3, which so hold no other digit (and
        // the rest of box 1 loses them, as claiming has it).
        TriadCase { "ThreeDigitsMustStandInARowTriad",
            Position().strikeInRow(1, { 1, 2, 3 }, { rc(1, 1), rc(1, 2), rc(1, 3) }), row(1, 1, 3),
            "123", row(2, 1, 3) + row(3, 1, 3) },
        // Column 1 has 1, 2 and 3 only in r1..3c1.
        TriadCase { "ThreeDigitsMustStandInAColumnTriad",
            Position().strikeInColumn(1, { 1, 2, 3 }, { rc(1, 1), rc(2, 1), rc(3, 1) }),
            column(1, 1, 3), "123", column(2, 1, 3) + column(3, 1, 3) }),
    [](const auto &info) { return std::string(info.param.name); });

// Positions without a solution that singles and locked candidates let through,
// and the triads stop at once, without a guess.
struct ContradictionCase
{
    const char *name;
    Position position;
};

void PrintTo(const ContradictionCase &c, std::ostream *out)
{
    *out << c.name;
}

class TriadContradictions : public ::testing::TestWithParam<ContradictionCase>
{ };

TEST_P(TriadContradictions, StopTheSearchBeforeAnyGuess)
{
    BitBoard settled = boardOf(GetParam().position);
    ASSERT_TRUE(solver::bits::propagate(settled)) << "singles and lines alone see it";
    ASSERT_NE(settled.open, (std::array<std::uint32_t, 3> {})) << "singles and lines solve it";
    BitBoard board = boardOf(GetParam().position);
    EXPECT_FALSE(solver::bits::propagateWithTriads(board));
}

INSTANTIATE_TEST_SUITE_P(Positions, TriadContradictions,
    ::testing::Values(
        // Three cells and two digits.
        ContradictionCase { "ARowTriadThatTwoDigitsReach", keepingOnly(row(1, 1, 3), { 1, 2 }) },
        ContradictionCase {
            "AColumnTriadThatTwoDigitsReach", keepingOnly(column(4, 4, 6), { 5, 9 }) },
        // Boxes 2 and 8 hold 1, 5 and 6 in columns 5 and 6, so box 5 must hold all
        // three in column 4, whose r4c4 is a 7.
        ContradictionCase { "FourDigitsThatMustStandInAColumnTriad",
            Position()
                .row(1, "....15...")
                .row(3, "....6....")
                .row(4, "...7.....")
                .row(8, ".....6...")
                .row(9, "....51...") },
        // Row 1 has 1, 2, 3 and 4 only in r1c1..3.
        ContradictionCase { "FourDigitsThatMustStandInARowTriad",
            Position().strikeInRow(1, { 1, 2, 3, 4 }, { rc(1, 1), rc(1, 2), rc(1, 3) }) }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
