/*
 * Checks the two text forms of a board. formatPuzzleLine gives 81 characters, row by row, with a
 * digit for each Value 1..9 and a dot otherwise. formatPencilMarkGrid gives nine rows split into
 * boxes by "|" and by dashed rows with "+" where borders cross. In the grid, every column is as
 * wide as the widest cell plus one blank.
 */
#include "puzzle_boards.h"
#include "puzzle_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PuzzleLine, RowByRowWithDotsForEmptyCells)
{
    // Only Values 1..9 show: asymmetricBoard's 12 at column 5, row 0 and 65535 at column 0, row 0
    // print as dots, and flags never appear. Character row * 9 + col holds Board[col][row], so the
    // 4 at column 2, row 7 is character 65.
    const std::string expected = "........."
                                 "........."
                                 "........."
                                 "........."
                                 "....7...."
                                 "........."
                                 "........."
                                 "..4......"
                                 "........9";
    EXPECT_EQ(formatPuzzleLine(asymmetricBoard()), expected);
}

TEST(PuzzleLine, FullBoard)
{
    const TBoard board = boardOfRows({ "534678912", "672195348", "198342567", "859761423",
        "426853791", "713924856", "961537284", "287419635", "345286179" });
    EXPECT_EQ(formatPuzzleLine(board),
        "534678912672195348198342567859761423426853791713924856"
        "961537284287419635345286179");
}

TEST(PencilMarkGrid, CandidatesPaddedToTheWidestCell)
{
    // The widest cell, "1389", makes every column five characters wide. A lone candidate prints
    // after a ".", as ".5" at column 0, row 1, so it differs from a placed digit, and a cell with
    // a digit shows only the digit. The last cell of a row gets no padding.
    const std::string expected = ".    .    .    | .    .    26   | .    .    .\n"
                                 ".5   .    .    | .    .    .    | .    .    .\n"
                                 ".    .    .    | .    .    .    | .    1389 .\n"
                                 "---------------+----------------+---------------\n"
                                 ".    .    .    | .    .    .    | .    .    .\n"
                                 ".    .    .    | .    7    .    | .    .    .\n"
                                 ".    .    .    | .    .    .    | .    .    .\n"
                                 "---------------+----------------+---------------\n"
                                 ".    .    .    | .    .    .    | .    .    .\n"
                                 ".    .    4    | .    .    .    | .    .    .\n"
                                 ".    .    .    | .    .    .    | .    .    9\n";
    EXPECT_EQ(formatPencilMarkGrid(asymmetricBoard()), expected);
}

TEST(PencilMarkGrid, DigitsOnlyGiveSingleWidthColumns)
{
    TBoard board = boardOfRows({ "534678912", "672195348", "198342567", "859761423", "426853791",
        "713924856", "961537284", "287419635", "345286179" });
    // With no candidates anywhere the widest cell is one character, so cells sit two apart and the
    // separators have 6, 7 and 6 dashes.
    board[2][7].Value = 0; // the 7 at column 2 of row 7
    const std::string expected = "5 3 4 | 6 7 8 | 9 1 2\n"
                                 "6 7 2 | 1 9 5 | 3 4 8\n"
                                 "1 9 8 | 3 4 2 | 5 6 7\n"
                                 "------+-------+------\n"
                                 "8 5 9 | 7 6 1 | 4 2 3\n"
                                 "4 2 6 | 8 5 3 | 7 9 1\n"
                                 "7 1 3 | 9 2 4 | 8 5 6\n"
                                 "------+-------+------\n"
                                 "9 6 1 | 5 3 7 | 2 8 4\n"
                                 "2 8 . | 4 1 9 | 6 3 5\n"
                                 "3 4 5 | 2 8 6 | 1 7 9\n";
    EXPECT_EQ(formatPencilMarkGrid(board), expected);
}

// Width 9: every cell takes nine columns, and the separator 30 + 1 + 31 + 1 + 30.
TEST(PencilMarkGrid, AllNineCandidatesWidenEveryColumn)
{
    TBoard board {};
    setFlags(board[8][0], "987654321");
    const std::string box = ".         .         .         "; // each "." then 9 blanks
    const std::string row = box + "| " + box + "| " + ".         .         .\n";
    const std::string band
        = std::string(30, '-') + "+" + std::string(31, '-') + "+" + std::string(30, '-') + "\n";
    const std::string first = box + "| " + box + "| " + ".         .         123456789\n";
    EXPECT_EQ(formatPencilMarkGrid(board),
        first + row + row + band + row + row + row + band + row + row + row);
}

} // namespace
