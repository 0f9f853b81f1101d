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

// Reads either form, or a line of 81 cells in any layout:
// - cells: '1'..'9' a placed digit, '0' or '.' an empty cell; blanks, line
//   ends and the frame characters '|', '-', '+' are skipped; exactly 81 cells.
//   The digits come with all flags 0.
// - a pencil-mark grid: nine rows of nine blank-separated cells, each a
//   placed digit, '.' or '0', or two or more different digits 1..9 (its
//   candidates, which may follow a '.'); the flags named are 1, the others 0.
//   Text laid out as 9 rows of 9 cells is read as a grid; for a grid of
//   single digits both readings give the same board.
// Lines whose first non-blank character is '#' are comments. On refusal
// returns nullopt and, when error is given, sets it to a message for the
// user that quotes none of the text beyond one printable character.
std::optional<TBoard> parsePuzzleText(std::string_view text, std::string *error);
