#pragma once

#include "board.h"
#include "board_colours.h"
#include "given_ink.h"
#include "highlight_faces.h"
#include "layout_expectation.h"
#include "paint_colours.h"
#include "readable_ink.h"
#include "step_faces.h"
#include "window_style.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>
#include <optional>
#include <string>

// The faces of cells and pencil marks painted in colours, worked out from
// the rules of the look: a painted cell's face is its colour where the
// board's would be, and a painted mark's square, the 20-pixel square of its
// digit (1 2 3 / 4 5 6 / 7 8 9 from the top left), is its colour; the
// highlight's tint and then the cursor's are laid over either as over the
// board's face (highlight_faces.h). A step shown lies on top: its pattern's
// face covers a painted cell, its nodes' tints cover painted squares. Every
// ink is made readable on the face it is written on.
namespace colour_faces {

using highlight_faces::mixed;

// What lies over the colours.
struct Over
{
    int highlighted = 0;
    std::optional<QPoint> cursor {};
    const step_faces::ShownStep *step = nullptr;
    given_ink::Givens givens {};
};

inline std::string colourMismatches(
    const QImage &image, const BoardColours &colours, const Over &over)
{
    using step_faces::among;
    const step_faces::ShownStep none;
    const step_faces::ShownStep &step = over.step ? *over.step : none;
    TBoard shown = Board;
    if (step.placed)
        shown[step.placed->first.x()][step.placed->first.y()].Value
            = std::uint16_t(step.placed->second);
    const QRgb highlight = QGuiApplication::palette().color(QPalette::Highlight).rgb();
    const QRgb cursorColour = highlight_faces::highlightTurned(180);
    const auto tinted = [&](QPoint at, QRgb base) {
        const TCell &cell = Board[at.x()][at.y()];
        const int digit = over.highlighted;
        double amount = 0;
        if (digit != 0 && cell.Value == digit)
            amount = highlight_faces::DigitTint;
        else if (digit != 0 && cell.Value == 0 && cell.Candidates[digit] != 0)
            amount = highlight_faces::MarkTint;
        const QRgb face = amount == 0 ? base : mixed(base, highlight, amount);
        return over.cursor == at ? mixed(face, cursorColour, highlight_faces::CursorTint) : face;
    };
    const auto cellFace = [&](QPoint at) {
        if (std::find(step.pattern.begin(), step.pattern.end(), at) != step.pattern.end())
            return step_faces::towards(step_faces::PatternTurn, 0.35);
        const int colour = colours[at.x()][at.y()].cell;
        return tinted(at, colour != 0 ? paintColor(colour).rgb() : boardFaceColor().rgb());
    };
    const auto squareFace = [&](QPoint at, int digit) {
        if (among(step.strongNodes, at, digit))
            return step_faces::towards(step_faces::StrongTurn, 0.45);
        if (among(step.weakNodes, at, digit))
            return step_faces::towards(step_faces::WeakTurn, 0.45);
        const int colour = colours[at.x()][at.y()].candidate(digit);
        return colour != 0 ? tinted(at, paintColor(colour).rgb()) : cellFace(at);
    };
    const LayoutExpectation::TextInks inks
        = [&](int col, int row, int digit) -> std::optional<QRgb> {
        const QPoint at(col, row);
        if (step.placed && step.placed->first == at)
            return readable_ink::readableOn(qRgb(0, 130, 0), cellFace(at));
        if (among(step.struck, at, digit))
            return readable_ink::readableOn(qRgb(210, 0, 0), squareFace(at, digit));
        if (over.givens[col][row] != 0 && over.givens[col][row] == digit
            && Board[col][row].Value == digit)
            return given_ink::on(cellFace(at));
        return std::nullopt;
    };
    const LayoutExpectation expected(shown, image.devicePixelRatio(), inks);
    // Each cell's face, and each of its squares', worked out once: index 0 the
    // cell's, 1 to 9 its squares'.
    std::array<std::optional<QRgb>, BoardSize * BoardSize *(DigitCount + 1)> faces {};
    return layoutMismatches(image, expected, [&](int x, int y) {
        const QPoint at(expected.cellOf(x), expected.cellOf(y));
        const int digit = shown[at.x()][at.y()].Value != 0
            ? 0
            : expected.squareOf(y) % BoxSize * BoxSize + expected.squareOf(x) % BoxSize + 1;
        std::optional<QRgb> &face
            = faces[std::size_t((at.x() * BoardSize + at.y()) * (DigitCount + 1) + digit)];
        if (!face)
            face = digit != 0 ? squareFace(at, digit) : cellFace(at);
        return *face;
    });
}

} // namespace colour_faces
