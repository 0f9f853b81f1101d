#pragma once

#include "board.h"

#include <optional>
#include <string>

// A file that holds a puzzle as text (the forms the clipboard takes) rather
// than a board file. Only files of at most MaxPuzzleFileBytes are read.
constexpr std::size_t MaxPuzzleFileBytes = 64 * 1024;

// The board the file's text describes, or nothing: when it cannot be read,
// is larger than MaxPuzzleFileBytes or holds no puzzle.
std::optional<TBoard> readPuzzleFile(const std::string &path);
