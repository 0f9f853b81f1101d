/*
 * Tests CountConflicts, which counts the pairs of group and digit where a digit 1..9 appears at
 * least twice in one of the 27 rows, columns and boxes. Each case's setUp fills the global Board,
 * and the expected count is checked against CountConflicts and, separately, against the reference
 * rule, so a wrong case is reported as such. A final test compares the two on 2000 generated
 * boards.
 */
#include "board_fixture.h"

#include "conflicts.h"
#include "reference_rules.h"

#include <functional>
#include <string>

namespace {

struct ConflictCase
{
    std::string name;
    std::function<void()> setUp;
    std::uint16_t expected;
};

class CountConflictsTest : public BoardTest, public ::testing::WithParamInterface<ConflictCase>
{ };

TEST_P(CountConflictsTest, CountsRepeatedDigitsPerGroup)
{
    GetParam().setUp();
    EXPECT_EQ(CountConflicts(), GetParam().expected);
    // A failure only here means the expected number in the case is wrong, not CountConflicts.
    EXPECT_EQ(referenceConflictCount(Board), GetParam().expected) << "the case itself is wrong";
}

// Fills `count` cells of box (bi, bj), in reading order, with digit.
void fillBox(int bi, int bj, int count, std::uint16_t digit)
{
    // Box (bi, bj) spans columns 3bi..3bi+2 and rows 3bj..3bj+2; n % 3 picks the column and n / 3
    // the row, so a count below nine leaves the last row partly filled.
    for (int n = 0; n < count; ++n)
        Board[3 * bi + n % 3][3 * bj + n / 3].Value = digit;
}

INSTANTIATE_TEST_SUITE_P(Boards, CountConflictsTest,
    ::testing::Values(ConflictCase { "Empty", [] {}, 0 },
        ConflictCase { "SolvedGrid", [] { placeRows(SolvedGrid); }, 0 },
        ConflictCase { "IncompleteWithoutRepeats",
            [] {
                placeRows({ "5.......9", ".7...1...", "..3......", ".........", "....4....",
                    ".........", "......2..", "...8.....", "1.......6" });
            },
            0 },
        ConflictCase { "SameRowAndBox",
            [] {
                // Both 5s share row 0 and box (0, 0) but not a column: two groups, so 2.
                Board[0][0].Value = 5;
                Board[1][0].Value = 5;
            },
            2 },
        ConflictCase { "SameColumnOnly",
            [] {
                Board[0][0].Value = 5;
                Board[0][8].Value = 5;
            },
            1 },
        ConflictCase { "ThreeInOneRow",
            [] {
                // Columns 0, 4 and 8 lie in three different boxes, so only row 4 counts, once
                // however many 7s it holds.
                Board[0][4].Value = 7;
                Board[4][4].Value = 7;
                Board[8][4].Value = 7;
            },
            1 },
        ConflictCase { "SameBoxOnly",
            [] {
                Board[6][0].Value = 3;
                Board[7][2].Value = 3;
            },
            1 },
        ConflictCase { "TwoDigitsRepeatedInOneColumn",
            [] {
                Board[2][0].Value = 1;
                Board[2][4].Value = 1;
                Board[2][7].Value = 9;
                Board[2][8].Value = 9;
            },
            3 }, // column 2 twice, and 9 again in box (0, 2)
        ConflictCase { "ValuesAboveNineCountNowhere",
            [] {
                // Values 10 and 65535 repeat in row 0 and in box (0, 0), but they are not digits
                // and count nowhere.
                Board[0][0].Value = 10;
                Board[1][0].Value = 10;
                Board[2][0].Value = 65535;
                Board[0][1].Value = 65535;
            },
            0 },
        // A group's counter must not run over however many equal digits it holds.
        ConflictCase {
            "EightEqualInOneBox", [] { fillBox(1, 2, 8, 7); }, 7 }, // box, 3 rows, 3 columns
        ConflictCase { "NineEqualInOneBox", [] { fillBox(2, 0, 9, 4); }, 7 },
        ConflictCase { "EightEqualInOneRow",
            [] {
                // Columns 0..7 of row 5 give one row and boxes of 3, 3 and 2 cells, each once, 4
                // in all; no column repeats.
                for (int col = 0; col < 8; ++col)
                    Board[col][5].Value = 2;
            },
            4 }, // the row and its three boxes
        ConflictCase { "OneDigitEverywhere",
            [] {
                // Each of the 27 groups holds nine 9s and counts once.
                for (auto &column : Board)
                    for (TCell &cell : column)
                        cell.Value = 9;
            },
            27 },
        ConflictCase { "FlagsDoNotMatter",
            [] {
                for (auto &column : Board)
                    for (TCell &cell : column)
                        cell.Candidates[5] = 1;
            },
            0 }),
    [](const auto &info) { return info.param.name; });

TEST_F(BoardTest, RandomBoardsCountAsTheRuleSays)
{
    std::uint32_t seed = 7;
    for (int i = 0; i < 2000; ++i) {
        for (auto &column : Board)
            for (TCell &cell : column) {
                // A linear congruential step; bit 16 chooses whether the cell gets a value, and
                // the higher bits modulo 10 give 0..9, so some chosen cells still end up 0.
                seed = seed * 1103515245u + 12345u;
                cell.Value = std::uint16_t((seed >> 16) % 2 ? (seed >> 20) % 10 : 0);
            }
        ASSERT_EQ(CountConflicts(), referenceConflictCount(Board)) << "board " << i;
    }
}

} // namespace
