#include "board_file.h"

#include "file_replace.h"
#include "integer_text.h"
#include "text_file_reader.h"

#include <array>
#include <charconv>
#include <cstring>

namespace {

template<typename Visit>
void ForEachWord(const TBoard &board, Visit visit)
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
    std::array<std::uint32_t, BoardWordCount> numbers;
    std::size_t read = 0;
    while (read < numbers.size()) {
        read += file.readPlainNumberLines(numbers.data() + read, numbers.size() - read);
        if (read == numbers.size())
            break;
        IntegerText line;
        file.readLine(line);
        numbers[read++] = std::uint32_t(line.value());
    }
    file.close();
    // Every word was read: only now does the board change. The file's
    // order is the board's memory order.
    std::array<std::uint16_t, BoardWordCount> words;
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = std::uint16_t(numbers[i]); // the low 16 bits
    std::memcpy(&Board, words.data(), sizeof Board);
}
