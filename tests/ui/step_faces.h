#pragma once

#include "board.h"
#include "highlight_faces.h"
#include "layout_expectation.h"
#include "window_style.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

// The faces and inks of a step shown on the board, worked out from the
// rules of the look, and the picture judged against them.
namespace step_faces {

using highlight_faces::mixed;

// WCAG 2's contrast ratio, worked out here on its own.
inline double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double c = channel / 255.0;
            return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
            + 0.0722 * linear(qBlue(colour));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The rules of the look: the pattern 35 % of the way from the board's face
// to the highlight colour turned a quarter round (90 degrees of hue), a
// node's square 45 % of the way to it turned back a quarter (reached by a
// strong link) or back 150 degrees (the first node, and one reached by a
// weak link); struck marks in red and a placed digit in green, a tenth
// darker at a time until they reach 4.5:1 on their face.
constexpr int PatternTurn = 90;
constexpr int StrongTurn = -90;
constexpr int WeakTurn = -150;
inline QRgb towards(int turn, double amount)
{
    return mixed(boardFaceColor().rgb(), highlight_faces::highlightTurned(turn), amount);
}

inline QRgb readableOn(QRgb ink, QRgb face)
{
    while (contrast(ink, face) < 4.5 && ink != qRgb(0, 0, 0))
        ink = qRgb(qRed(ink) * 9 / 10, qGreen(ink) * 9 / 10, qBlue(ink) * 9 / 10);
    return ink;
}

// What a step shows, written out by hand for each position.
struct ShownStep
{
    std::vector<QPoint> pattern;
    std::optional<std::pair<QPoint, int>> placed;
    std::vector<std::pair<QPoint, int>> struck;
    std::vector<std::pair<QPoint, int>> strongNodes; // reached by a strong link
    std::vector<std::pair<QPoint, int>> weakNodes; // the first, and those reached by a weak link
};

inline bool among(const std::vector<std::pair<QPoint, int>> &list, QPoint cell, int digit)
{
    return std::find(list.begin(), list.end(), std::pair(cell, digit)) != list.end();
}

// The picture's mismatches with the board showing the step.
inline std::string stepMismatches(const QImage &image, const ShownStep &step)
{
    TBoard shown = Board;
    if (step.placed)
        shown[step.placed->first.x()][step.placed->first.y()].Value
            = std::uint16_t(step.placed->second);
    const QRgb board = boardFaceColor().rgb();
    const QRgb pattern = towards(PatternTurn, 0.35);
    const auto cellFace = [&](QPoint cell) {
        return std::find(step.pattern.begin(), step.pattern.end(), cell) != step.pattern.end()
            ? pattern
            : board;
    };
    const auto squareFace = [&](QPoint cell, int digit) {
        if (among(step.strongNodes, cell, digit))
            return towards(StrongTurn, 0.45);
        if (among(step.weakNodes, cell, digit))
            return towards(WeakTurn, 0.45);
        return cellFace(cell);
    };
    const LayoutExpectation::TextInks inks
        = [&](int col, int row, int digit) -> std::optional<QRgb> {
        const QPoint cell(col, row);
        if (step.placed && step.placed->first == cell)
            return readableOn(qRgb(0, 130, 0), cellFace(cell));
        if (among(step.struck, cell, digit))
            return readableOn(qRgb(210, 0, 0), squareFace(cell, digit));
        return std::nullopt;
    };
    const LayoutExpectation expected(shown, image.devicePixelRatio(), inks);
    return layoutMismatches(image, expected, [&](int x, int y) {
        const QPoint cell(expected.cellOf(x), expected.cellOf(y));
        const int digit
            = expected.squareOf(y) % BoxSize * BoxSize + expected.squareOf(x) % BoxSize + 1;
        return shown[cell.x()][cell.y()].Value == 0 ? squareFace(cell, digit) : cellFace(cell);
    });
}

} // namespace step_faces
