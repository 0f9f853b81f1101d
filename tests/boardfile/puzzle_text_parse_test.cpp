/*
 * Checks parsePuzzleText, which reads one of two forms into a board. The first is 81 cells of
 * digits, with 0 or "." for empty, counted across any line breaks. The second is a pencil-mark
 * grid of nine rows of nine cells, where a cell may hold several candidates. Blanks, tabs, box
 * borders and whole-line "#" comments are skipped. Round trips through formatPuzzleLine and
 * formatPencilMarkGrid must keep what those forms show, and refusals must give an exact message
 * and stay small in memory on huge input.
 */
#include "allocation_meter.h"
#include "puzzle_boards.h"
#include "puzzle_text.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// The puzzle most texts below spell: a 4 at column 2, row 7, a 6 at
// column 7, row 2, a 1 at the top left and a 9 at the bottom right.
const RowTexts Sparse = { "1........", ".........", ".......6.", ".........", ".........",
    ".........", ".........", "..4......", "........9" };

// A refused text fails the calling test with the parser's message and yields an empty board, so
// the board comparison still runs.
TBoard parsed(std::string_view text)
{
    std::string error;
    const std::optional<TBoard> board = parsePuzzleText(text, &error);
    EXPECT_TRUE(board) << error;
    return board.value_or(TBoard {});
}

struct CellsCase
{
    const char *name;
    std::string text;
};

class PuzzleTextCells : public ::testing::TestWithParam<CellsCase>
{ };

TEST_P(PuzzleTextCells, ReadsTheSparsePuzzle)
{
    expectSameBoard(parsed(GetParam().text), boardOfRows(Sparse));
}

// Line ends may be LF, CRLF or a lone CR, and zeros and dots both mean empty. Borders of "|", "+"
// and "-" are skipped with or without blanks around them. In RowsOfUnequalLength the cells are
// counted straight across lines of 26, 42 and 13 cells, which add up to 81.
INSTANTIATE_TEST_SUITE_P(Layouts, PuzzleTextCells,
    ::testing::Values(
        CellsCase { "OneLineOfDots",
            "1........................6.......................................4..............9" },
        CellsCase { "OneLineOfZerosAndLineEnd",
            "100000000000000000000000060000000000000000000000000000000000000004000000000000009\n" },
        CellsCase { "NineRows",
            "1........\n.........\n.......6.\n.........\n.........\n.........\n.........\n"
            "..4......\n........9\n" },
        CellsCase { "NineRowsCrLf",
            "1........\r\n.........\r\n.......6.\r\n.........\r\n.........\r\n.........\r\n"
            ".........\r\n..4......\r\n........9\r\n" },
        CellsCase { "NineRowsLoneCr",
            "1........\r.........\r.......6.\r.........\r.........\r.........\r.........\r"
            "..4......\r........9" },
        CellsCase { "FramedGrid",
            "+-------+-------+-------+\n"
            "| 1 . . | . . . | . . . |\n"
            "| . . . | . . . | . . . |\n"
            "| . . . | . . . | . 6 . |\n"
            "+-------+-------+-------+\n"
            "| . . . | . . . | . . . |\n"
            "| . . . | . . . | . . . |\n"
            "| . . . | . . . | . . . |\n"
            "+-------+-------+-------+\n"
            "| . . . | . . . | . . . |\n"
            "| . . 4 | . . . | . . . |\n"
            "| . . . | . . . | . . 9 |\n"
            "+-------+-------+-------+\n" },
        CellsCase { "BoxesSplitWithoutBlanks",
            "100|000|000\n000|000|000\n000|000|060\n---+---+---\n000|000|000\n000|000|000\n"
            "000|000|000\n---+---+---\n000|000|000\n004|000|000\n000|000|009\n" },
        CellsCase { "CommentsBlanksAndTabs",
            "# from the newspaper\n  # indented comment\n\t1.... ....\n\n.........\n"
            ".......6.\n#\n.........\n.........\n.........\n.........\n..4......\n........9  \n" },
        CellsCase { "RowsOfUnequalLength",
            "1........................6\n.......................................4..\n............"
            "9" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PuzzleText, DigitsComeWithoutFlags)
{
    // The line form carries only Values 1..9, so asymmetricBoard's flags and its Values 12 and
    // 65535 read back as zeros.
    const TBoard board = parsed(formatPuzzleLine(asymmetricBoard()));
    TBoard expected {};
    expected[2][7].Value = 4;
    expected[4][4].Value = 7;
    expected[8][8].Value = 9;
    expectSameBoard(board, expected);
}

// The grid gives back every digit, and the flags of every cell without one;
// the flags of a placed digit are not in the grid, and a Value outside 1..9 reads as empty.
TEST(PuzzleText, PencilMarkGridRoundTrip)
{
    TBoard expected {};
    expected[2][7].Value = 4;
    setFlags(expected[7][2], "1389");
    setFlags(expected[0][1], "5");
    setFlags(expected[5][0], "26");
    expected[4][4].Value = 7;
    expected[8][8].Value = 9;
    expectSameBoard(parsed(formatPencilMarkGrid(asymmetricBoard())), expected);
}

TEST(PuzzleText, HoDoKuFramedPencilMarkGrid)
{
    // In this framed grid, with ".", ":", "'" and "-" borders, a lone "1" is a placed digit, ".5"
    // at the bottom right is a single candidate 5, and "1389" gives four candidates.
    const std::string text = ".-----------------.-----------------.-----------------.\n"
                             "| 1    .    .     | .    .    .     | .    .    .     |\n"
                             "| .    .    .     | .    .    .     | .    .    .     |\n"
                             "| .    .    .     | .    .    .     | .    1389 .     |\n"
                             ":-----------------+-----------------+-----------------:\n"
                             "| .    .    .     | .    .    .     | .    .    .     |\n"
                             "| .    .    .     | .    .    .     | .    .    .     |\n"
                             "| .    .    .     | .    .    .     | .    .    .     |\n"
                             ":-----------------+-----------------+-----------------:\n"
                             "| .    .    .     | .    .    .     | .    .    .     |\n"
                             "| .    .    4     | .    .    .     | .    .    .     |\n"
                             "| .    .    .     | .    .    .     | .    .    .5    |\n"
                             "'-----------------'-----------------'-----------------'\n";
    TBoard expected {};
    expected[0][0].Value = 1;
    setFlags(expected[7][2], "1389");
    expected[2][7].Value = 4;
    setFlags(expected[8][8], "5");
    expectSameBoard(parsed(text), expected);
}

TEST(PuzzleText, GridCandidatesInAnyOrderWithZeroForEmpty)
{
    // Read as plain cells, the rows hold 72 + 8 + 3 = 83 digits, so only the grid form fits. The
    // "931" cell sets candidates 1, 3 and 9 whatever their order.
    std::string text;
    for (int row = 0; row < BoardSize; ++row)
        text += row == 7 ? "0 0 4 0 0 0 0 0 931\r\n" : "0 0 0 0 0 0 0 0 0\r\n";
    TBoard expected {};
    expected[2][7].Value = 4;
    setFlags(expected[8][7], "139");
    expectSameBoard(parsed("# pencil marks\r\n" + text), expected);
}

// Shared start of each message for text that fits neither form; each case appends what was found.
const std::string Expected = "The text is not a puzzle: expected 81 cells (digits 1-9, with 0 or . "
                             "for an empty cell), or a pencil-mark grid of 9 rows of 9 cells; ";
// Shared start of the message for a grid cell that is not a digit, a set of distinct candidates, 0
// or ".".
const std::string GridCell
    = "The text is not a puzzle: in a pencil-mark grid a cell is a digit 1-9, "
      "its candidates as different digits 1-9, or 0 or . when empty; ";

// Nine rows of a pencil-mark grid; row r (from 0) replaced where given.
std::string gridWith(int replacedRow, const std::string &replacement, int rows = BoardSize)
{
    // Each default row has nine cells, one of them "12", so the text can only be a grid, and a
    // replaced row shows how a grid is refused.
    std::string text;
    for (int row = 0; row < rows; ++row)
        text += row == replacedRow ? replacement + "\n" : "12 . . | . . . | . . .\n";
    return text;
}

struct RefusalCase
{
    const char *name;
    std::string text;
    std::string message;
};

class PuzzleTextRefusal : public ::testing::TestWithParam<RefusalCase>
{ };

TEST_P(PuzzleTextRefusal, SaysWhatWasExpected)
{
    // Starting error at "old" shows that the message replaces what was there; the nullptr call
    // shows that a refusal needs no error string.
    std::string error = "old";
    EXPECT_FALSE(parsePuzzleText(GetParam().text, &error));
    EXPECT_EQ(error, GetParam().message);
    EXPECT_FALSE(parsePuzzleText(GetParam().text, nullptr));
}

// Counts of cells are given exactly up to 81, then only as "more than 81". A bad character is
// named with its 1-based line, counting CRLF as one end, and a NUL or non-ASCII byte is named in
// hex. A grid reports a row's cell count capped at "more than 9" and its rows capped the same way.
// A bad grid cell is named by 1-based row and cell, so "120" is cell 4 of row 3.
INSTANTIATE_TEST_SUITE_P(Texts, PuzzleTextRefusal,
    ::testing::Values(RefusalCase { "Empty", "", Expected + "found 0 cells." },
        RefusalCase { "OnlyComments", "# one\r\n# two\r\n", Expected + "found 0 cells." },
        RefusalCase { "ShortLine", std::string(80, '.') + "\n", Expected + "found 80 cells." },
        RefusalCase { "LongLine", std::string(82, '0'), Expected + "found more than 81 cells." },
        // Past 81 cells that fit no grid the reader stops: the letter is never reached.
        RefusalCase { "ManyCellsThenALetter", std::string(200, '1') + "\nx",
            Expected + "found more than 81 cells." },
        RefusalCase { "ManyCellsThenALetterOnTheirLine",
            [] {
                std::string text;
                for (int i = 0; i < 100; ++i)
                    text += "1 ";
                return text + "x";
            }(),
            Expected + "found more than 81 cells." },
        RefusalCase { "Letter", "1........\n.........\n...x",
            Expected + "found the character 'x' on line 3." },
        RefusalCase { "CommentAfterCells", "1........ # first row",
            Expected + "found the character '#' on line 1." },
        RefusalCase {
            "NulByte", std::string("12\0", 3), Expected + "found the byte 0x00 on line 1." },
        RefusalCase { "Utf8", "\xC3\xA9", Expected + "found the byte 0xC3 on line 1." },
        RefusalCase { "CrLfLineNumbers", "1\r\n2\r\n\r\n3;",
            Expected + "found the character ';' on line 4." },
        RefusalCase {
            "GridRowShort", gridWith(3, "12 . . | . . . | . ."), Expected + "row 4 has 8 cells." },
        RefusalCase { "GridRowLong", gridWith(1, "12 . . | . . . | . . . 5"),
            Expected + "row 2 has more than 9 cells." },
        RefusalCase { "GridEightRows", gridWith(-1, "", 8), Expected + "found 8 rows of cells." },
        RefusalCase {
            "GridTenRows", gridWith(-1, "", 10), Expected + "found more than 9 rows of cells." },
        RefusalCase { "GridZeroInCandidates", gridWith(2, "12 . . | 120 . . | . . ."),
            GridCell + "row 3, cell 4 is not." },
        RefusalCase { "GridRepeatedCandidate", gridWith(8, "12 . . | . . . | . . 343"),
            GridCell + "row 9, cell 9 is not." },
        RefusalCase { "GridDoubleDot", gridWith(0, ".. . . | . . . | . . ."),
            GridCell + "row 1, cell 1 is not." },
        RefusalCase { "GridDotAfterDigit", gridWith(5, "12 4. . | . . . | . . ."),
            GridCell + "row 6, cell 2 is not." }),
    [](const auto &info) { return std::string(info.param.name); });

// Megabytes that can be neither form are refused without memory to match:
// the message is all that is allocated.
TEST(PuzzleText, HugeTextsRefusedInLittleMemory)
{
    // Four million digits overrun 81 cells, four million blanks before a "1" hold one cell, and
    // the "12 3 4 5" rows hold four cells each. The parser must refuse each while its peak
    // allocation stays under 4096 bytes.
    const std::string digits(4'000'000, '5');
    const std::string blanks = std::string(4'000'000, ' ') + "1";
    const std::string rows = [] {
        std::string text;
        while (text.size() < 4'000'000)
            text += "12 3 4 5\n";
        return text;
    }();
    for (const std::string *text : { &digits, &blanks, &rows }) {
        AllocationMeter meter;
        std::string error;
        EXPECT_FALSE(parsePuzzleText(*text, &error));
        EXPECT_LT(meter.peakBytes(), 4096u);
    }
}

// Any board: the line gives back its digits, the grid its digits and the
// flags of its empty cells as on or off. The expectation spells that rule.
TEST(PuzzleText, RandomBoardsRoundTrip)
{
    // A fixed seed draws the same 500 boards on every run.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> word(0, 15);
    for (int trial = 0; trial < 500; ++trial) {
        TBoard board {};
        TBoard line {};
        TBoard grid {};
        for (int col = 0; col < BoardSize; ++col)
            for (int row = 0; row < BoardSize; ++row) {
                const int value = word(random);
                // Draws 0..15 and turns 15 into 65535, so Values outside the digit range are tried
                // at both ends.
                board[col][row].Value = std::uint16_t(value == 15 ? 0xFFFF : value);
                line[col][row].Value = grid[col][row].Value
                    = isDigit(std::uint16_t(value)) ? value : 0;
                for (int d = 1; d <= DigitCount; ++d) {
                    // word(random) / 8 is 0 or 1, so each flag is either 0 or d itself, and flags
                    // other than 1 must still read back as plain on.
                    board[col][row].Candidates[d] = std::uint16_t(word(random) / 8 * d);
                    if (!isDigit(std::uint16_t(value)))
                        grid[col][row].Candidates[d] = board[col][row].Candidates[d] != 0;
                }
            }
        expectSameBoard(parsed(formatPuzzleLine(board)), line);
        expectSameBoard(parsed(formatPencilMarkGrid(board)), grid);
        // Stops at the first failing board, so a failure is reported once rather than for each of
        // 500 boards.
        if (HasFailure())
            break;
    }
}

} // namespace
