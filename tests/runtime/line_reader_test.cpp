/*
 * Tests LineReader on files and on text in memory with one table, so both must split bytes the
 * same way. Collect is a TextSink that gathers a line's pieces and counts them, showing the text
 * and that a long line comes in several appends. readLines reads exactly as many lines as a case
 * lists, then closes the reader. The table shows empty lines past the end, lone CRs dropped,
 * Ctrl-Z ending its line's text, and NULs and blanks kept.
 */
#include "io_error.h"
#include "line_reader.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

class Collect final : public TextSink
{
public:
    // Called once per piece, possibly many times for one line.
    void append(std::string_view chunk) override
    {
        text += chunk;
        ++chunks;
    }
    std::string text;
    int chunks = 0;
};

std::vector<std::string> readLines(LineReader &reader, int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        Collect line;
        reader.readLine(line);
        lines.push_back(line.text);
    }
    reader.close();
    return lines;
}

struct LinesCase
{
    std::string name;
    std::string bytes;
    std::vector<std::string> lines; // as many as are read
};

class LineReaderTest : public ::testing::TestWithParam<LinesCase>
{
protected:
    TempDir dir;
};

TEST_P(LineReaderTest, SplitsAFileIntoLines)
{
    LineReader reader = LineReader::ofFile(dir.write("lines.txt", GetParam().bytes));
    EXPECT_EQ(readLines(reader, int(GetParam().lines.size())), GetParam().lines);
}

TEST_P(LineReaderTest, SplitsTextInMemoryTheSameWay)
{
    LineReader reader = LineReader::ofText(GetParam().bytes);
    EXPECT_EQ(readLines(reader, int(GetParam().lines.size())), GetParam().lines);
}

using Lines = std::vector<std::string>;

// Past the end reading keeps giving empty lines: "1\n22" read four times ends with two empties.
INSTANTIATE_TEST_SUITE_P(Bytes, LineReaderTest,
    ::testing::Values(LinesCase { "CrLf", "1\r\n22\r\n", Lines { "1", "22", "" } },
        LinesCase { "LfOnly", "1\n22\n", Lines { "1", "22", "" } },
        LinesCase { "NoEndAfterLast", "1\n22", Lines { "1", "22", "", "" } },
        LinesCase { "EmptyFile", "", Lines { "", "", "" } },
        LinesCase { "EmptyLines", "\n\r\n\n", Lines { "", "", "", "" } },
        LinesCase { "LoneCrDropped", "1\r2\n3\r", Lines { "12", "3", "" } },
        LinesCase { "CrCrLf", "4\r\r\n5", Lines { "4", "5" } },
        LinesCase { "CtrlZEndsTextAndSkipsLine",
            "7\x1a"
            "99\r\n8\n",
            Lines { "7", "8", "" } },
        LinesCase { "CtrlZAtStart",
            "\x1a"
            "5\n6",
            Lines { "", "6" } },
        LinesCase { "CtrlZOnLastLine",
            "\x1a"
            "5",
            Lines { "", "" } },
        LinesCase { "NulIsText",
            "1\0"
            "2\n"s,
            Lines { "1\0"
                    "2"s } },
        LinesCase { "BlanksKept", "  7 \n", Lines { "  7 " } }),
    [](const auto &info) { return info.param.name; });

TEST(LineReader, StreamsLinesLongerThanItsBuffer)
{
    TempDir dir;
    // A 1 MiB line, far beyond the buffer, so it must reach the sink in several appends.
    const std::string longLine(1 << 20, 'a');
    const std::string path = dir.write("long.txt", longLine + "\r\nnext\r\n");
    LineReader reader = LineReader::ofFile(path);
    Collect first;
    reader.readLine(first);
    EXPECT_EQ(first.text, longLine);
    EXPECT_GT(first.chunks, 1); // handed over in pieces, never held whole
    Collect second;
    reader.readLine(second);
    EXPECT_EQ(second.text, "next");
}

TEST(LineReader, CrLfSplitAcrossBufferBoundary)
{
    TempDir dir;
    // the CR ends one buffer, the LF starts the next
    const std::string first(LineReader::BufferSize - 1, '1');
    LineReader reader = LineReader::ofFile(dir.write("split.txt", first + "\r\n2\r\n"));
    // Two lines and one empty line after them: the split CR LF counts as one line end.
    EXPECT_EQ(readLines(reader, 3), (Lines { first, "2", "" }));
}

} // namespace
