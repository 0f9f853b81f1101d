#include "board_file.h"

#include "file_replace.h"
#include "integer_text.h"
#include "text_file_reader.h"

#include <charconv>

namespace {

template<typename Board, typename Visit>
void ForEachWord(Board &board, Visit visit)
{
    for (int col = 0; col < BoardSize; ++col) {
        for (int row = 0; row < BoardSize; ++row) {
            for (int w = 0; w < WordsPerCell; ++w)
                visit(CellWord(board[col][row], w));
        }
    }
}

} // namespace

std::string FormatBoardFile(const TBoard &board)
{
    std::string bytes;
    bytes.reserve(BoardWordCount * 7); // at most five digits, CR and LF
    ForEachWord(board, [&bytes](std::uint16_t word) {
        char digits[8];
        const auto end = std::to_chars(digits, digits + sizeof digits, word).ptr;
        bytes.append(digits, end);
        bytes += "\r\n";
    });
    return bytes;
}

void SaveBoard(const std::string &FileName)
{
    ReplaceFile(FileName, FormatBoardFile(Board));
}

void LoadBoard(const std::string &FileName)
{
    TextFileReader file(FileName);
    TBoard loaded {};
    ForEachWord(loaded, [&file](std::uint16_t &word) {
        IntegerText line;
        file.readLine(line);
        word = std::uint16_t(line.value());
    });
    file.close();
    Board = loaded;
}
