#include "puzzle_text.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

char digitChar(int digit)
{
    return char('0' + digit);
}

// One cell of the pencil-mark grid: its digit, its candidates, or ".".
std::string pencilMarkCell(const TCell &cell)
{
    if (isDigit(cell.Value))
        return std::string(1, digitChar(cell.Value));
    std::string marks;
    for (int digit = 1; digit <= DigitCount; ++digit) {
        if (cell.Candidates[digit] != 0)
            marks += digitChar(digit);
    }
    if (marks.size() == 1)
        return "." + marks; // a lone "4" would read back as a placed digit
    return marks.empty() ? "." : marks;
}

// Cells in text order: row by row, column by column within a row.
using CellTexts = std::array<std::array<std::string, BoardSize>, BoardSize>;

std::string gridRow(const std::array<std::string, BoardSize> &cells, std::size_t width)
{
    std::string line;
    for (int col = 0; col < BoardSize; ++col) {
        if (col > 0)
            line += col % BoxSize == 0 ? " | " : " ";
        line += cells[col];
        line.append(width - cells[col].size(), ' ');
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line + '\n';
}

// Dashes as long as a full row, with '+' where the rows have '|'.
std::string bandSeparator(std::size_t width)
{
    const std::size_t boxWidth = BoxSize * width + (BoxSize - 1);
    std::string line;
    for (int box = 0; box < BoardSize / BoxSize; ++box) {
        if (box > 0)
            line += "-+-";
        line.append(boxWidth, '-');
    }
    return line + '\n';
}

} // namespace

std::string formatPuzzleLine(const TBoard &board)
{
    std::string line;
    line.reserve(BoardSize * BoardSize);
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            const std::uint16_t value = board[col][row].Value;
            line += isDigit(value) ? digitChar(value) : '.';
        }
    }
    return line;
}

std::string formatPencilMarkGrid(const TBoard &board)
{
    CellTexts cells;
    std::size_t width = 1;
    for (int row = 0; row < BoardSize; ++row) {
        for (int col = 0; col < BoardSize; ++col) {
            cells[row][col] = pencilMarkCell(board[col][row]);
            width = std::max(width, cells[row][col].size());
        }
    }
    std::string grid;
    for (int row = 0; row < BoardSize; ++row) {
        if (row > 0 && row % BoxSize == 0)
            grid += bandSeparator(width);
        grid += gridRow(cells[row], width);
    }
    return grid;
}
