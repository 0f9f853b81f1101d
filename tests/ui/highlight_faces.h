#pragma once

#include "board.h"
#include "layout_expectation.h"
#include "window_style.h"

#include <QGuiApplication>
#include <QPalette>

#include <cmath>
#include <optional>

// The faces a highlighted digit gives the board's cells, worked out from the
// rules of the look: the way from the board's face to the theme's highlight
// colour, half of it for a cell where the digit is placed, a fifth for an
// empty cell whose mark for it is on; the cursor's 35 % laid over either.
// For highlight colours that stay readable that far, as the tests' are.
namespace highlight_faces {

constexpr double DigitTint = 0.5;
constexpr double MarkTint = 0.2;
constexpr double CursorTint = 0.35;

inline QRgb mixed(QRgb from, QRgb to, double amount)
{
    const auto mix = [amount](int a, int b) { return int(std::lround(a + amount * (b - a))); };
    return qRgb(
        mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)));
}

// Of the board as it stands when asked, digit being the highlighted one (0: none).
inline CellFaces facesOf(int digit, std::optional<QPoint> cursor = std::nullopt)
{
    const QRgb face = boardFaceColor().rgb();
    const QRgb highlight = QGuiApplication::palette().color(QPalette::Highlight).rgb();
    return [=](int col, int row) {
        const TCell &cell = Board[col][row];
        double amount = 0;
        if (digit != 0 && cell.Value == digit)
            amount = DigitTint;
        else if (digit != 0 && cell.Value == 0 && cell.Candidates[digit] != 0)
            amount = MarkTint;
        if (cursor == QPoint(col, row))
            amount = 1 - (1 - amount) * (1 - CursorTint);
        return amount == 0 ? face : mixed(face, highlight, amount);
    };
}

} // namespace highlight_faces
