#pragma once

#include "board.h"

#include <string>

// A board file is the board's 810 words in board order (column by column,
// row by row, Value then Candidates[1..9]), one decimal number per line,
// each line ending in CR LF, with no header.

// The bytes of the file that holds board.
std::string formatBoardFile(const TBoard &board);

// Writes Board to the file. On failure (InOutError) an existing file keeps
// its old contents.
void SaveBoard(const std::string &FileName);

// Reads the file's first 810 lines into Board, keeping the low 16 bits of
// each number. On failure (InOutError or ConvertError) Board is unchanged.
void LoadBoard(const std::string &FileName);
