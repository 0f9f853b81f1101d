/*
 * Tests the global Board's layout and its cell-editing calls. Each test starts and ends on an
 * all-zero board through BoardTest.
 */
#include "board_fixture.h"

#include <cstring>

namespace {

// Board is indexed [column][row] with ten 16-bit words a cell and 90 a column. Candidate 3 of cell
// (2, 7) is word 90*2 + 10*7 + 3 = 253.
TEST_F(BoardTest, StoredColumnByColumnTenWordsACell)
{
    Board[2][7].Candidates[3] = 0xBEEF;
    Board[8][0].Value = 0x1234;
    std::uint16_t words[BoardWordCount];
    static_assert(sizeof words == sizeof Board);
    std::memcpy(words, &Board, sizeof words);
    EXPECT_EQ(words[90 * 2 + 10 * 7 + 3], 0xBEEF);
    EXPECT_EQ(words[90 * 8 + 10 * 0 + 0], 0x1234);
    EXPECT_EQ(&cellWord(Board[2][7], 3), &Board[2][7].Candidates[3]);
    EXPECT_EQ(&cellWord(Board[2][7], 0), &Board[2][7].Value);
}

// Clearing must give the same bytes as a value-initialised board, not merely zero digits.
TEST_F(BoardTest, ClearEqualsStart)
{
    Board[3][5].Value = 4;
    Board[0][8].Candidates[9] = 65535;
    ClearBoard();
    const TBoard start {}; // what a static board holds before main
    EXPECT_EQ(std::memcmp(&Board, &start, sizeof Board), 0);
}

// The second call replaces the first digit, flags stay, and cell (7, 2) staying zero shows the
// arguments are column, then row.
TEST_F(BoardTest, SetCellValueReplacesDigitAndKeepsFlags)
{
    Board[2][7].Candidates[4] = 1;
    SetCellValue(2, 7, 5);
    SetCellValue(2, 7, 8);
    EXPECT_EQ(Board[2][7].Value, 8);
    EXPECT_EQ(Board[2][7].Candidates[4], 1);
    EXPECT_EQ(Board[7][2].Value, 0);
}

// Toggling a candidate on a cell with a placed digit removes the digit and flips only that digit's
// flag.
TEST_F(BoardTest, ToggleCandidateOnPlacedDigitEmptiesCellAndFlipsOneFlag)
{
    SetCellValue(2, 7, 5);
    ToggleCandidate(2, 7, 5);
    EXPECT_EQ(Board[2][7].Value, 0);
    for (int d = 1; d <= DigitCount; ++d)
        EXPECT_EQ(Board[2][7].Candidates[d], d == 5 ? 1 : 0) << "digit " << d;
}

struct ToggleCase
{
    std::uint16_t before;
    std::uint16_t after;
};

class ToggleCandidateTest : public BoardTest, public ::testing::WithParamInterface<ToggleCase>
{ };

// Any nonzero flag word counts as on and becomes 0; only 0 becomes 1.
TEST_P(ToggleCandidateTest, AnyFlagThatIsOnTurnsOff)
{
    Board[6][1].Candidates[9] = GetParam().before;
    ToggleCandidate(6, 1, 9);
    EXPECT_EQ(Board[6][1].Candidates[9], GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Flags, ToggleCandidateTest,
    ::testing::Values(
        ToggleCase { 0, 1 }, ToggleCase { 1, 0 }, ToggleCase { 7, 0 }, ToggleCase { 65535, 0 }));

// The first toggle empties the cell and turns flag 6 off; the second turns the flag back on while
// the value stays 0.
TEST_F(BoardTest, ToggleTwiceRestoresFlagAndLeavesCellEmpty)
{
    SetCellValue(4, 3, 2);
    Board[4][3].Candidates[6] = 1;
    ToggleCandidate(4, 3, 6);
    ToggleCandidate(4, 3, 6);
    EXPECT_EQ(Board[4][3].Candidates[6], 1);
    EXPECT_EQ(Board[4][3].Value, 0);
}

} // namespace
