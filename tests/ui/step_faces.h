#pragma once

#include "board.h"
#include "given_ink.h"
#include "highlight_faces.h"
#include "layout_expectation.h"
#include "readable_ink.h"
#include "window_style.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

// Seven in box 3 lies only in row 2: the pattern r2c7, r2c9; 7 struck from r2c1, r2c3.
inline constexpr const char *PointingMarks = R"(
4       1679    12679   | 139     2369    269     | 8       1239    5
26789   3       1256789 | 14589   24569   245689  | 12679   1249    124679
2689    15689   125689  | 7       234569  245689  | 12369   12349   123469
------------------------+-------------------------+------------------------
3789    2       15789   | 3459    34579   4579    | 13579   6       13789
3679    15679   15679   | 359     8       25679   | 4       12359   12379
36789   4       56789   | 359     1       25679   | 23579   23589   23789
------------------------+-------------------------+------------------------
289     89      289     | 6       459     3       | 1259    7       12489
5       6789    3       | 2       479     1       | 69      489     4689
1       6789    4       | 589     579     5789    | 23569   23589   23689
)";

// A position whose next step is an XY-chain, pasted as marks:
// (9)r7c8=(7)r7c8-(7)r6c8=(1)r6c8-(1)r6c2=(8)r6c2-(8)r9c2=(9)r9c2 => r7c1<>9, r9c8<>9
inline constexpr const char *XyChainMarks = R"(
57  4   8   | 3   9   2   | 1   6   57
3   6   79  | 5   1   4   | 79  2   8
19  129 25  | 8   7   6   | 49  34  35
------------+-------------+------------
69  3   269 | 1   4   7   | 8   5   26
168 128 57  | 26  3   58  | 47  14  9
57  18  4   | 26  58  9   | 3   17  26
------------+-------------+------------
489 5   13  | 49  6   18  | 2   79  37
46  7   69  | 49  2   3   | 5   8   1
2   89  13  | 7   58  158 | 6   39  4
)";

// The faces and inks of a step shown on the board, worked out from the
// rules of the look, and the picture judged against them.
namespace step_faces {

using highlight_faces::mixed;

using readable_ink::contrast;
using readable_ink::readableOn;

// The rules of the look: the pattern 35 % of the way from the board's face
// to the highlight colour turned a quarter round (90 degrees of hue), a
// node's square 45 % of the way to it turned back a quarter (reached by a
// strong link) or back 150 degrees (the first node, and one reached by a
// weak link); struck marks in red and a placed digit in green, made
// readable on their face. A given keeps its ink on the pattern's face.
constexpr int PatternTurn = 90;
constexpr int StrongTurn = -90;
constexpr int WeakTurn = -150;
inline QRgb towards(int turn, double amount)
{
    return mixed(boardFaceColor().rgb(), highlight_faces::highlightTurned(turn), amount);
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

// The picture's mismatches with the board showing the step, the puzzle's givens in their ink;
// the step drawn on the board given, else on Board.
inline std::string stepMismatches(const QImage &image, const ShownStep &step,
    const given_ink::Givens &givens = {}, const std::optional<TBoard> &on = std::nullopt)
{
    TBoard shown = on.value_or(Board);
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
        return given_ink::inksOf(givens, [&](int c, int r) { return cellFace(QPoint(c, r)); })(
            col, row, digit);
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
