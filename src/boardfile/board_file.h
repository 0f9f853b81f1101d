#pragma once

#include "board.h"
#include "convert_error.h"
#include "io_error.h"

#include <string>
#include <string_view>

// A board file is the board's 810 words in board order (column by column,
// row by row, Value then Candidates[1..9]), one decimal number per line,
// each line ending in CR LF, with no header.
//
// Reading throws ConvertError for a line that is no integer (a missing line
// reads as an empty one) and InOutError for a file that cannot be read;
// writing throws InOutError.

// The bytes of the file that holds board.
std::string formatBoardFile(const TBoard &board);

// The board that a file's first 810 lines describe, keeping the low 16 bits
// of each number.
TBoard readBoardFile(const std::string &path);
// The same for the bytes of a board file in memory.
TBoard readBoardText(std::string_view bytes);

// Writes Board to the file. On failure an existing file keeps its old contents.
void SaveBoard(const std::string &FileName);

// Replaces Board with the file's board. On failure Board is unchanged.
void LoadBoard(const std::string &FileName);
