// Feeds arbitrary bytes to the puzzle text reader, and boards made from the
// bytes to both writers. Whatever the reader takes, both writers give back;
// whatever board there is, the reader gives back what the writers keep.
#include "board.h"
#include "puzzle_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, const std::string &detail = {})
{
    std::fprintf(stderr, "oracle: %s\n%s\n", what, detail.c_str());
    std::abort();
}

bool sameBoard(const TBoard &a, const TBoard &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// What the line keeps of a board: its digits.
TBoard digitsOf(const TBoard &board)
{
    TBoard digits {};
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            if (isDigit(board[col][row].Value))
                digits[col][row].Value = board[col][row].Value;
    return digits;
}

// What the grid keeps: the digits, and the flags of the other cells as 0 or 1.
TBoard pencilMarksOf(const TBoard &board)
{
    TBoard marks = digitsOf(board);
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            for (int d = 1; d <= DigitCount; ++d)
                if (!isDigit(board[col][row].Value))
                    marks[col][row].Candidates[d] = board[col][row].Candidates[d] != 0;
    return marks;
}

void checkReadsBack(const TBoard &board)
{
    const std::string line = formatPuzzleLine(board);
    const std::string grid = formatPencilMarkGrid(board);
    std::string error;
    const std::optional<TBoard> fromLine = parsePuzzleText(line, &error);
    if (!fromLine || !sameBoard(*fromLine, digitsOf(board)))
        fail("the line does not read back", line + "\n" + error);
    const std::optional<TBoard> fromGrid = parsePuzzleText(grid, &error);
    if (!fromGrid || !sameBoard(*fromGrid, pencilMarksOf(board)))
        fail("the grid does not read back", grid + error);
}

void checkText(std::string_view text)
{
    std::string error;
    const std::optional<TBoard> board = parsePuzzleText(text, &error);
    if (!board) {
        if (error.rfind("The text is not a puzzle: ", 0) != 0 || error.size() > 240)
            fail("unexpected message", error);
        return;
    }
    if (!error.empty())
        fail("a message for a puzzle", error);
    if (!sameBoard(*board, pencilMarksOf(*board)))
        fail("flags beside a digit, or a flag other than 0 or 1");
    checkReadsBack(*board);
}

// Three bytes a cell, repeated as needed: the Value (often a digit, sometimes
// a number no digit is), then one bit per candidate flag.
TBoard boardOf(const std::uint8_t *data, std::size_t size)
{
    TBoard board {};
    if (size == 0)
        return board;
    std::size_t next = 0;
    auto byte = [&] { return data[next++ % size]; };
    for (auto &column : board)
        for (TCell &cell : column) {
            const std::uint8_t value = byte();
            cell.Value = value < 200 ? value % 10 : std::uint16_t(value * 257);
            const unsigned bits = byte() | unsigned(byte()) << 8;
            for (int d = 1; d <= DigitCount; ++d)
                cell.Candidates[d] = (bits >> (d - 1) & 1) ? std::uint16_t(bits | 1) : 0;
        }
    return board;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkText(std::string_view(reinterpret_cast<const char *>(data), size));
    checkReadsBack(boardOf(data, size));
    return 0;
}
