#pragma once

#include "board.h"
#include "layout_expectation.h"
#include "readable_ink.h"

#include <QRgb>

#include <array>
#include <optional>
#include <string_view>

// The look of a given of a puzzle dealt, pasted or loaded as text, worked out
// from its rule: blue (0, 0, 200), a tenth darker at a time until it reaches
// 4.5:1 on its face; on paper black, as every digit.
namespace given_ink {

constexpr QRgb Blue = qRgb(0, 0, 200);

inline QRgb on(QRgb face)
{
    return readable_ink::readableOn(Blue, face);
}

// The digit of each given, by column and row (0: none). A given is drawn as
// one while its digit stands in its cell.
using Givens = std::array<std::array<int, BoardSize>, BoardSize>;

// A puzzle's line of 81 cells, row by row: each digit 1 to 9 a given.
inline Givens ofPuzzle(std::string_view line)
{
    Givens givens {};
    for (int cell = 0; cell < BoardSize * BoardSize && cell < int(line.size()); ++cell)
        if (line[cell] >= '1' && line[cell] <= '9')
            givens[cell % BoardSize][cell / BoardSize] = line[cell] - '0';
    return givens;
}

// A puzzle as dealt onto the board: each of its digits a given.
inline Givens ofBoard(const TBoard &board)
{
    Givens givens {};
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            givens[col][row] = board[col][row].Value;
    return givens;
}

// The inks of the board as it stands when asked: a given's in its ink on its cell's face.
inline LayoutExpectation::TextInks inksOf(const Givens &givens, const CellFaces &faces)
{
    return [=](int col, int row, int digit) -> std::optional<QRgb> {
        if (givens[col][row] != 0 && givens[col][row] == digit && Board[col][row].Value == digit)
            return on(faces(col, row));
        return std::nullopt;
    };
}

} // namespace given_ink
