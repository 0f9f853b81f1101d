#pragma once

#include "board.h"

#include <optional>
#include <string>
#include <string_view>

// The puzzle as text for the clipboard, in the two forms other Sudoku
// programs exchange. Both go row by row from the top left, while the board
// is stored column by column.

// The 81 placed digits, row by row, '.' for an empty cell (a Value outside
// 1..9 counts as empty). No line end.
std::string formatPuzzleLine(const TBoard &board);

// Nine rows of nine cells, each its placed digit or else its candidates that
// are on, ascending ("1389"), or "." when it has none. Cells are left-aligned
// in columns of one width (the widest cell's), one blank apart, " | " between
// boxes, and a line of '-' with '+' under each '|' between bands; no line
// ends in blanks and every line ends in "\n".
// A placed digit is written alone, so its flags are not part of the grid.
// An empty cell with a single candidate is written with a leading '.'
// (".4"), so that it does not read back as a placed 4.
std::string formatPencilMarkGrid(const TBoard &board);

// Reads the puzzle from text in either form:
// - 81 cells in any layout: '1'..'9' a placed digit, '0' or '.' an empty
//   cell; blanks, line ends (LF, CR LF, CR) and the frame characters '|',
//   '-', '+' are skipped. The digits come with all flags 0.
// - a pencil-mark grid: nine rows of nine blank- or '|'-separated cells,
//   each a placed digit, '.' or '0', or two or more different digits 1..9,
//   maybe after a '.' (its candidates: those flags 1, the others 0).
// Text laid out as 9 rows of 9 cells is read as a grid, anything else as
// 81 cells; a grid of single characters reads the same either way.
// Skipped everywhere: lines whose first non-blank character is '#', and
// frame lines, which hold no digit but a run of "--" among '+', '|' and
// HoDoKu's corners '.', ':', '\''.
// On refusal returns nullopt and, when error is given, sets it to a message
// for the user that quotes nothing of the text but one printable character.
std::optional<TBoard> parsePuzzleText(std::string_view text, std::string *error);
