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
// colour, 60 % of it for a cell where the digit is placed, 30 % for an empty
// cell whose mark for it is on; the cursor then 40 % of the way on from that
// face to the highlight's opposite hue (turned half round, the same
// saturation and value). For highlight colours that stay readable that far,
// as the tests' are.
namespace highlight_faces {

constexpr double DigitTint = 0.6;
constexpr double MarkTint = 0.3;
constexpr double CursorTint = 0.4;

inline QRgb mixed(QRgb from, QRgb to, double amount)
{
    const auto mix = [amount](int a, int b) { return int(std::lround(a + amount * (b - a))); };
    return qRgb(
        mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)));
}

// The theme's highlight colour with its hue turned by degrees.
inline QRgb highlightTurned(int degrees)
{
    const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
    if (highlight.hsvHue() < 0)
        return highlight.rgb();
    return QColor::fromHsv(
        (highlight.hsvHue() + degrees + 360) % 360, highlight.hsvSaturation(), highlight.value())
        .rgb();
}

// Of the board as it stands when asked, digit being the highlighted one (0: none).
inline CellFaces facesOf(int digit, std::optional<QPoint> cursor = std::nullopt)
{
    const QRgb face = boardFaceColor().rgb();
    const QRgb highlight = QGuiApplication::palette().color(QPalette::Highlight).rgb();
    const QRgb cursorColour = highlightTurned(180);
    return [=](int col, int row) {
        const TCell &cell = Board[col][row];
        double amount = 0;
        if (digit != 0 && cell.Value == digit)
            amount = DigitTint;
        else if (digit != 0 && cell.Value == 0 && cell.Candidates[digit] != 0)
            amount = MarkTint;
        const QRgb tinted = amount == 0 ? face : mixed(face, highlight, amount);
        return cursor == QPoint(col, row) ? mixed(tinted, cursorColour, CursorTint) : tinted;
    };
}

} // namespace highlight_faces
