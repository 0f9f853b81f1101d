#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The board: 9 x 9 cells, indexed Board[Col][Row] with the column first.
// Everything the program knows lives here.

constexpr int BoardSize = 9; // columns, rows, and digits per group
constexpr int BoxSize = 3; // a box is BoxSize x BoxSize cells
constexpr int DigitCount = 9;
constexpr int WordsPerCell = 1 + DigitCount; // Value, then one flag per digit
constexpr int BoardWordCount = BoardSize * BoardSize * WordsPerCell;

// The nine candidate flags of a cell, indexed by digit 1..9.
// A flag is on whenever it is not 0.
struct TCandidates
{
    std::uint16_t Flags[DigitCount];

    std::uint16_t &operator[](int digit) { return Flags[digit - 1]; }
    const std::uint16_t &operator[](int digit) const { return Flags[digit - 1]; }
};

struct TCell
{
    std::uint16_t Value; // 0 = empty, 1..9 = placed digit; a loaded file may hold anything
    TCandidates Candidates;
};

// Stored column by column: the order of the board file and of every walk.
using TColumn = std::array<TCell, BoardSize>;
using TBoard = std::array<TColumn, BoardSize>;

// A cell is exactly its ten words, Value first, and the board 810 of them.
static_assert(sizeof(TCell) == WordsPerCell * sizeof(std::uint16_t));
static_assert(offsetof(TCell, Value) == 0);
static_assert(offsetof(TCell, Candidates) == sizeof(std::uint16_t));
static_assert(sizeof(TBoard) == BoardWordCount * sizeof(std::uint16_t));

// The one board of the run, all zero at start.
extern TBoard Board;

// True for the values that stand for a placed digit; anything else counts as empty.
constexpr bool isDigit(std::uint16_t value)
{
    return value >= 1 && value <= DigitCount;
}

// Boxes are numbered row by row from the top left, 0..8.
constexpr int boxOf(int col, int row)
{
    return row / BoxSize * BoxSize + col / BoxSize;
}

// Word w of a cell in file order: 0 is Value, 1..9 are Candidates[w].
inline std::uint16_t &cellWord(TCell &cell, int w)
{
    return w == 0 ? cell.Value : cell.Candidates[w];
}

inline std::uint16_t cellWord(const TCell &cell, int w)
{
    return w == 0 ? cell.Value : cell.Candidates[w];
}

void ClearBoard();
// Places a digit; the cell's candidate flags stay as they are.
void SetCellValue(int Col, int Row, std::uint16_t Digit);
// Empties the cell and flips one candidate flag.
void ToggleCandidate(int Col, int Row, std::uint16_t Digit);
