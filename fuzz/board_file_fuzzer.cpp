// Feeds arbitrary bytes to the board file reader and to the integer
// conversion, and checks every outcome against the reference decoder:
// either all 810 words load as it says, or the load fails with its message
// and the board keeps every old word.
#include "board.h"
#include "board_file.h"
#include "convert_error.h"
#include "integer_text.h"
#include "reference_decoder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const char *what, const std::string &detail = {})
{
    std::fprintf(stderr, "oracle: %s %s\n", what, detail.c_str());
    std::abort();
}

// One scratch file for the whole run, rewritten for every input.
const std::string &scratchFile()
{
    static const std::string path = [] {
        const char *dir = std::getenv("TMPDIR");
        std::string name = std::string(dir && *dir ? dir : "/tmp") + "/board-fuzz-XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            fail("cannot create a scratch file");
        ::close(fd);
        std::atexit([] { ::unlink(scratchFile().c_str()); });
        return name;
    }();
    return path;
}

void writeScratch(std::string_view bytes)
{
    std::FILE *file = std::fopen(scratchFile().c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()
        || std::fclose(file) != 0)
        fail("cannot write the scratch file");
}

// The board every load starts from: no word a file could leave unchanged by chance.
TBoard oldBoard()
{
    TBoard board {};
    std::uint16_t next = 0xA5A5;
    for (auto &column : board)
        for (TCell &cell : column)
            for (int w = 0; w < WordsPerCell; ++w)
                cellWord(cell, w) = next += 7919;
    return board;
}

void checkConversion(std::string_view text)
{
    const std::optional<std::int32_t> expected = reference::parseInteger(text);
    try {
        const std::int32_t value = strToInt(text);
        if (!expected || *expected != value)
            fail("strToInt accepted", std::to_string(value));
    } catch (const ConvertError &error) {
        if (expected)
            fail("strToInt refused", error.what());
        if (error.what() != reference::refusalMessage(text))
            fail("strToInt message", error.what());
    }
}

void checkLoad(std::string_view bytes)
{
    static const TBoard old = oldBoard();
    const reference::Decoded expected = reference::decodeBoardFile(bytes);
    writeScratch(bytes);
    Board = old;
    try {
        LoadBoard(scratchFile());
    } catch (const ConvertError &error) {
        if (expected.message != error.what())
            fail("load refused with", error.what());
        if (std::memcmp(&Board, &old, sizeof Board) != 0)
            fail("a failed load changed the board");
        return;
    }
    if (!expected.message.empty())
        fail("load accepted what should fail with", expected.message);
    int i = 0;
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            for (int w = 0; w < WordsPerCell; ++w, ++i)
                if (cellWord(Board[col][row], w) != expected.words[i])
                    fail("wrong word", std::to_string(i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (size <= 256)
        checkConversion(bytes);
    checkLoad(bytes);
    return 0;
}
