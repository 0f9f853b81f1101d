/*
 * Checks ComputeCandidates against the reference rule on a set of boards, cell by cell and digit
 * by digit, and checks that it leaves every value as found. Each case's setUp writes into the
 * global Board. The expected flags come from a copy taken before the computation, so any flag set
 * beforehand has to be overwritten with exactly 0 or 1.
 */
#include "board_fixture.h"

#include "candidates.h"
#include "reference_rules.h"

#include <functional>
#include <string>

namespace {

// The name also becomes the test's suffix through the name generator at the end of the
// instantiation.
struct CandidatesCase
{
    std::string name;
    std::function<void()> setUp;
};

class ComputeCandidatesTest : public BoardTest, public ::testing::WithParamInterface<CandidatesCase>
{ };

TEST_P(ComputeCandidatesTest, MatchesTheRuleAndTouchesNoValue)
{
    GetParam().setUp();
    // The reference reads this copy, so the expected flags depend only on the values placed by
    // setUp.
    const TBoard before = Board;
    ComputeCandidates();
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            EXPECT_EQ(Board[col][row].Value, before[col][row].Value);
            for (int d = 1; d <= DigitCount; ++d) {
                EXPECT_EQ(Board[col][row].Candidates[d],
                    referenceDigitPossible(before, col, row, d) ? 1 : 0)
                    << "cell (" << col << ", " << row << ") digit " << d;
            }
        }
    }
}

// Flags set by hand, in every cell, that the computation must overwrite.
void scribbleFlags()
{
    // Each word is 0, 21, 42 or 63; any nonzero value is neither 0 nor 1, so a flag left untouched
    // would fail the check.
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            for (int d = 1; d <= DigitCount; ++d)
                Board[col][row].Candidates[d] = std::uint16_t((col * 7 + row * 3 + d) % 4 * 21);
}

INSTANTIATE_TEST_SUITE_P(Boards, ComputeCandidatesTest,
    ::testing::Values(CandidatesCase { "Empty", [] {} },
        CandidatesCase { "OneDigitInCentre", [] { Board[4][4].Value = 6; } },
        CandidatesCase { "ColumnTwoRowSeven", [] { Board[2][7].Value = 3; } },
        CandidatesCase { "ConflictInRow",
            [] {
                // Two 8s in row 3 conflict; the expected flags still come from the reference on
                // this board.
                Board[0][3].Value = 8;
                Board[5][3].Value = 8;
            } },
        CandidatesCase { "SolvedGrid", [] { placeRows(SolvedGrid); } },
        CandidatesCase { "ValuesAboveNine",
            [] {
                // Words above nine in Value; the reference decides which digits they rule out, and
                // the computation must agree.
                Board[1][1].Value = 10;
                Board[7][2].Value = 65535;
                Board[3][8].Value = 16;
                Board[4][4].Value = 2;
            } },
        CandidatesCase { "HandSetFlagsDoNotMatter",
            [] {
                scribbleFlags();
                // Hand-set flags under a partly filled grid: the result must depend on the values
                // alone.
                placeRows({ "5.......9", ".7...1...", "..3......", ".........", "....4....",
                    ".........", "......2..", "...8.....", "1.......6" });
            } }),
    [](const auto &info) { return info.param.name; });

TEST_F(BoardTest, DigitInCentreClearsItsTwentyOneCells)
{
    // A 6 in the centre has 20 peers: 8 in its column, 8 in its row and 4 more in its box.
    Board[4][4].Value = 6;
    ComputeCandidates();
    int cleared = 0;
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            for (int d = 1; d <= DigitCount; ++d) {
                // Only digit 6 may be cleared anywhere, and the count includes the cell holding
                // the 6 itself.
                if (Board[col][row].Candidates[d] == 0) {
                    EXPECT_EQ(d, 6);
                    ++cleared;
                }
            }
        }
    }
    EXPECT_EQ(cleared, 21); // the cell itself and its 20 peers
}

} // namespace
