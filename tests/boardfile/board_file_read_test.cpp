/*
 * Checks that a board file, one 16-bit word per line, loads through readBoardFile, readBoardText
 * and LoadBoard. Each case must give either the expected words or a ConvertError with an exact
 * message. Most cases start from the base lines and change only the probe line, so at most one
 * expected word differs from baseWords. Failing cases must leave the global Board untouched. Two
 * more tests bound the memory a very long line may take and join lines that straddle the reader's
 * buffer.
 */
#include "allocation_meter.h"
#include "board_file.h"
#include "board_words.h"
#include "convert_error.h"
#include "line_reader.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Word i of the file the cases start from: i % 1000, so each line differs.
Words baseWords()
{
    Words words(BoardWordCount);
    for (int i = 0; i < BoardWordCount; ++i)
        words[i] = std::uint16_t(i % 1000);
    return words;
}

// The lines of a file, each followed by end.
std::string join(const std::vector<std::string> &lines, const std::string &end = "\r\n")
{
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + end;
    return bytes;
}

// A count below the full board leaves the file short, as FiveHundredLines needs.
std::vector<std::string> baseLines(int count = BoardWordCount)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(std::to_string(i % 1000));
    return lines;
}

// The word the cases change, Candidates[3] of Board[2][7], as an index from 0.
constexpr int Probe = lineOf(2, 7, 3) - 1;

struct ReadCase
{
    std::string name;
    std::function<std::string()> bytes;
    std::optional<std::uint16_t> probe {}; // the word read at Probe, if it differs from the base
    std::string message {}; // empty: the load succeeds
};

// The base file with the probe's line replaced by text.
std::function<std::string()> withProbeLine(std::string text)
{
    return [text] {
        std::vector<std::string> lines = baseLines();
        lines[Probe] = text;
        return join(lines);
    };
}

std::string refused(const std::string &text)
{
    return "'" + text + "' is not a valid integer value";
}

class LoadBoardTest : public ::testing::TestWithParam<ReadCase>
{
protected:
    // Each word gets 50000 plus its line number, which matches no base word (0..999), so anything
    // a failed load writes shows up against before.
    void SetUp() override
    {
        for (int col = 0; col < BoardSize; ++col)
            for (int row = 0; row < BoardSize; ++row)
                for (int w = 0; w < WordsPerCell; ++w)
                    cellWord(Board[col][row], w) = std::uint16_t(50000 + lineOf(col, row, w));
        before = Board;
    }
    void TearDown() override { Board = TBoard {}; }

    TempDir dir;
    TBoard before {};
};

TEST_P(LoadBoardTest, ReadsWordsOrFailsWithTheExactMessage)
{
    const ReadCase &c = GetParam();
    // bytes() is called again for readBoardText, so both readers see the same text.
    const std::string path = dir.write("board.txt", c.bytes());
    if (c.message.empty()) {
        Words expected = baseWords();
        if (c.probe)
            expected[Probe] = *c.probe;
        EXPECT_EQ(wordsOf(readBoardFile(path)), expected);
        EXPECT_EQ(wordsOf(readBoardText(c.bytes())), expected) << "read from memory";
        LoadBoard(path);
        EXPECT_EQ(wordsOf(Board), expected);
        return;
    }
    // ADD_FAILURE, not FAIL, keeps the test running, so the in-memory read and the board check
    // still happen when a bad file loads.
    try {
        LoadBoard(path);
        ADD_FAILURE() << "loaded";
    } catch (const ConvertError &error) {
        EXPECT_EQ(error.what(), c.message);
    }
    try {
        readBoardText(c.bytes());
        ADD_FAILURE() << "read from memory";
    } catch (const ConvertError &error) {
        EXPECT_EQ(error.what(), c.message) << "read from memory";
    }
    EXPECT_EQ(wordsOf(Board), wordsOf(before)) << "a failed load changed the board";
}

// Accepted: a leading blank or plus, negatives as their low 16 bits (-1 gives 65535), "$" or "0x"
// hex, values above 16 bits cut to their low 16 (65537 gives 1), text ended by Ctrl-Z or NUL, and
// a lone CR dropped from inside a line. Refused: trailing blanks, a bare prefix, an empty line,
// decimal outside the signed 32-bit range, more than eight significant hex digits, and a file too
// short, whose missing line reads as empty. A long line is quoted as 64 characters and an
// ellipsis.
INSTANTIATE_TEST_SUITE_P(Files, LoadBoardTest,
    ::testing::Values(ReadCase { "CrLf", [] { return join(baseLines()); } },
        ReadCase { "LfOnly", [] { return join(baseLines(), "\n"); } },
        ReadCase { "NoLineEndAfterLast",
            [] {
                std::string bytes = join(baseLines());
                return bytes.substr(0, bytes.size() - 2);
            } },
        ReadCase {
            "LinesAfterThe810thIgnored", [] { return join(baseLines()) + "junk\r\n12\r\n"; } },
        ReadCase { "LeadingBlank", withProbeLine(" 7"), 7 },
        ReadCase { "Plus", withProbeLine("+7"), 7 },
        ReadCase { "MinusOne", withProbeLine("-1"), 65535 },
        ReadCase { "Dollar", withProbeLine("$A"), 10 },
        ReadCase { "ZeroX", withProbeLine("0x1f"), 31 },
        ReadCase { "LowSixteenBits", withProbeLine("65537"), 1 },
        ReadCase { "HexAllOnes", withProbeLine("$FFFFFFFF"), 65535 },
        ReadCase { "NineHexDigitsLeadingZero", withProbeLine("$0FFFFFFFF"), 65535 },
        ReadCase { "CtrlZAfterDigits",
            withProbeLine("7\x1a"
                          "99 junk"),
            7 },
        ReadCase { "NulAfterDigits", withProbeLine("7\0junk"s), 7 },
        ReadCase { "LoneCr", withProbeLine("1\r2"), 12 },
        ReadCase { "HugeLineOfBlanks", withProbeLine(std::string(10 << 20, ' ') + "9"), 9 },
        ReadCase { "TrailingBlank", withProbeLine("7 "), {}, refused("7 ") },
        ReadCase { "PrefixOnlyX", withProbeLine("x"), {}, refused("x") },
        ReadCase { "PrefixOnlyDollar", withProbeLine("$"), {}, refused("$") },
        ReadCase { "EmptyLine", withProbeLine(""), {}, refused("") },
        ReadCase { "CtrlZAtStart",
            withProbeLine("\x1a"
                          "5"),
            {}, refused("") },
        ReadCase { "NulAtStart",
            withProbeLine("\0"
                          "5"s),
            {}, refused("") },
        ReadCase { "AboveInt32", withProbeLine("2147483648"), {}, refused("2147483648") },
        ReadCase { "BelowInt32", withProbeLine("-2147483649"), {}, refused("-2147483649") },
        ReadCase {
            "NineSignificantHexDigits", withProbeLine("$1FFFFFFFF"), {}, refused("$1FFFFFFFF") },
        ReadCase { "HugeLineOfLetters", withProbeLine(std::string(1 << 20, 'k')), {},
            refused(std::string(64, 'k') + "\u2026") },
        ReadCase { "FiveHundredLines", [] { return join(baseLines(500)); }, {}, refused("") },
        ReadCase { "EmptyFile", [] { return std::string(); }, {}, refused("") }),
    [](const auto &info) { return info.param.name; });

TEST(LoadBoard, HugeLineNeedsLittleMemory)
{
    TempDir dir;
    const std::string path = dir.file("huge.txt");
    {
        std::ofstream out(path, std::ios::binary);
        const std::string blanks(1 << 20, ' ');
        for (int i = 0; i < 10; ++i)
            out << blanks;
        out << "9\r\n" << join(baseLines(BoardWordCount - 1));
    }
    AllocationMeter meter;
    EXPECT_EQ(readBoardFile(path)[0][0].Value, 9);
    EXPECT_LT(meter.peakBytes(), 256u * 1024) << "of a 10 MB line";
}

} // namespace

// Lines must join up wherever the reader's buffer ends: inside a number,
// between CR and LF, after LF.
TEST(LoadBoard, ShortLinesAcrossTheReadersBuffer)
{
    TempDir dir;
    // The first line is blanks and "0"; the second line, "1", then ends the buffer.
    for (std::size_t shift : { 1u, 2u, 3u, 4u, 5u }) {
        std::vector<std::string> lines = baseLines();
        // The first line plus its CRLF takes BufferSize - shift bytes. Counting from the file's
        // start, the buffer's last byte is therefore the "1" for shift 1, the CR after it for
        // shift 2 and its LF for shift 3. Shifts 4 and 5 put the next line's "2" and its CR there.
        lines[0] = std::string(LineReader::BufferSize - 3 - shift, ' ') + "0";
        EXPECT_EQ(wordsOf(readBoardFile(dir.write("board.txt", join(lines)))), baseWords())
            << shift;
    }
}
