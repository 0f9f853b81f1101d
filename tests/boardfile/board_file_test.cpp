/*
 * Checks that SaveBoard writes each word of the global Board as a decimal line ending in CRLF, at
 * the line lineOf gives, and that LoadBoard reads such a file back word for word.
 */
#include "board_file.h"
#include "board_words.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BoardFileTest : public ::testing::Test
{
protected:
    // Board is global, so it is cleared before and after each test.
    void SetUp() override { Board = TBoard {}; }
    void TearDown() override { Board = TBoard {}; }
    TempDir dir;
};

TEST_F(BoardFileTest, FreshBoardIs810LinesOfZero)
{
    const std::string path = dir.file("fresh.txt");
    SaveBoard(path);
    std::string expected;
    for (int i = 0; i < BoardWordCount; ++i)
        expected += "0\r\n";
    EXPECT_EQ(readBytes(path), expected);
}

TEST(BoardFileFormat, WordsStandOnTheirLines)
{
    TBoard board {};
    board[0][0].Value = 5;
    board[0][0].Candidates[9] = 65535;
    board[0][1].Candidates[1] = 1;
    // This word lands on line lineOf(2, 7, 3) = 180 + 70 + 3 + 1 = 254.
    board[2][7].Candidates[3] = 12;
    board[8][8].Candidates[9] = 300;
    std::vector<std::string> lines(BoardWordCount, "0");
    lines[lineOf(0, 0, 0) - 1] = "5";
    lines[lineOf(0, 0, 9) - 1] = "65535";
    lines[lineOf(0, 1, 1) - 1] = "1";
    lines[lineOf(2, 7, 3) - 1] = "12";
    lines[lineOf(8, 8, 9) - 1] = "300";
    std::string expected;
    for (const std::string &line : lines)
        expected += line + "\r\n";
    EXPECT_EQ(formatBoardFile(board), expected);
}

TEST_F(BoardFileTest, SavedAndLoadedBackKeepsEveryWord)
{
    std::uint32_t seed = 12345;
    for (auto &column : Board) {
        for (TCell &cell : column) {
            for (int w = 0; w < WordsPerCell; ++w) {
                // A fixed seed gives the same words on every run.
                seed = seed * 1103515245u + 12345u;
                cellWord(cell, w) = std::uint16_t(seed >> 16);
            }
        }
    }
    // Pins the two ends of the 16-bit range, 0 and 65535, whatever the generator gave.
    Board[3][4].Value = 0;
    Board[5][1].Value = 65535;
    const TBoard saved = Board;
    const std::string path = dir.file("round.txt");
    SaveBoard(path);
    Board = TBoard {};
    LoadBoard(path);
    EXPECT_EQ(wordsOf(Board), wordsOf(saved));
}

} // namespace
