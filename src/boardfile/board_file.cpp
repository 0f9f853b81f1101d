/*
 * Reads and writes the board as text, one decimal word per line, in the order forEachWord visits:
 * column, then row, then each word of the cell. Writing builds the whole text with formatBoardFile
 * before replaceFile writes it. Reading takes one line per word from a LineReader over a file or
 * over bytes.
 */
#include "board_file.h"

#include "file_replace.h"
#include "integer_text.h"
#include "line_reader.h"

#include <charconv>

namespace {

// Visits every word of the board in file order.
template<typename Board, typename Visit>
void forEachWord(Board &board, Visit visit)
{
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            for (int w = 0; w < WordsPerCell; ++w)
                visit(cellWord(board[col][row], w));
}

TBoard readBoard(LineReader &lines)
{
    TBoard board {};
    forEachWord(board, [&](std::uint16_t &word) {
        IntegerText line;
        lines.readLine(line);
        word = std::uint16_t(line.value()); // the low 16 bits
    });
    return board;
}

} // namespace

std::string formatBoardFile(const TBoard &board)
{
    std::string bytes;
    bytes.reserve(BoardWordCount * 7); // at most five digits, CR and LF
    forEachWord(board, [&](std::uint16_t word) {
        char digits[8];
        // A uint16_t has at most five digits (65535), so eight bytes always hold it, and append
        // copies up to the end that to_chars reports.
        bytes.append(digits, std::to_chars(digits, digits + sizeof digits, word).ptr);
        bytes += "\r\n";
    });
    return bytes;
}

TBoard readBoardFile(const std::string &path)
{
    LineReader file = LineReader::ofFile(path);
    const TBoard board = readBoard(file);
    file.close();
    return board;
}

TBoard readBoardText(std::string_view bytes)
{
    LineReader text = LineReader::ofText(bytes);
    return readBoard(text);
}

void SaveBoard(const std::string &FileName)
{
    replaceFile(FileName, formatBoardFile(Board));
}

void LoadBoard(const std::string &FileName)
{
    // Board is assigned only after readBoardFile returns, so a throw leaves Board as it was.
    Board = readBoardFile(FileName);
}
