#include "board_file.h"

#include "file_replace.h"
#include "integer_text.h"
#include "text_file_reader.h"

#include <array>
#include <charconv>
#include <cstring>

// The file's order of the words is the board's memory order.
using BoardWords = std::array<std::uint16_t, BoardWordCount>;
static_assert(sizeof(BoardWords) == sizeof(TBoard));

std::string formatBoardFile(const TBoard &board)
{
    BoardWords words;
    std::memcpy(words.data(), &board, sizeof board);
    std::string bytes;
    bytes.reserve(BoardWordCount * 7); // at most five digits, CR and LF
    for (const std::uint16_t word : words) {
        char digits[8];
        const auto end = std::to_chars(digits, digits + sizeof digits, word).ptr;
        bytes.append(digits, end);
        bytes += "\r\n";
    }
    return bytes;
}

void SaveBoard(const std::string &FileName)
{
    replaceFile(FileName, formatBoardFile(Board));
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
    // Every word was read: only now does the board change.
    BoardWords words;
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = std::uint16_t(numbers[i]); // the low 16 bits
    std::memcpy(&Board, words.data(), sizeof Board);
}
