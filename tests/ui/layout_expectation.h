#pragma once

#include "board.h"
#include "drawing/board_geometry.h"
#include "window_style.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include <sstream>
#include <string>
#include <vector>

// What the board's picture must show, worked out from the layout rules
// alone: 60-pixel cells, black edges 3 pixels wide round the boxes and 1
// elsewhere, a yellow grid of 20-pixel squares inside empty cells, and each
// text's box at its place. On a screen of device pixel ratio r, logical
// pixel v begins at device pixel round(v r), a line w pixels wide covers
// floor(w r) device pixels (at least one) from the start of its first
// logical pixel, and each text keeps its box of scale 1, scaled, with its
// glyphs set at their pixel size times r, rounded.
// Nothing here draws: the drawing is judged against it pixel by pixel.
class LayoutExpectation
{
public:
    // Character heights of the two text sizes at 96 pixels per inch.
    static constexpr int LargeDigitPixels = 40;
    static constexpr int CandidatePixels = 13;

    struct Text
    {
        QRect box; // filled with the background, the text's ink inside
        QRgb ink;
        QString text;
        int pixels; // the glyphs' size in device pixels
    };

    enum class Kind { Background, Edge, Grid, InText };

    // The ink of the text of digit in cell (col, row) where it is not the
    // layout's black or yellow: a placed digit or a mark drawn in colour.
    using TextInks = std::function<std::optional<QRgb>(int col, int row, int digit)>;

    explicit LayoutExpectation(const TBoard &board, double ratio = 1.0, TextInks inks = {})
        : board_(board)
        , inks_(std::move(inks))
        , ratio_(ratio)
        , side_(device(BoardPixels - 1) + std::max(1, int(std::floor(3 * ratio))))
        , kinds_(std::size_t(side_ * side_), Kind::Background)
    {
        // The rules below are read once for each row (or column) of device
        // pixels, and looked up for each pixel.
        for (int d = 0; d < side_; ++d) {
            const int cell = findCell(d);
            axis_.push_back({ cell, findSquare(d), onEdge(d), cell >= 0 && onGrid(d, cell) });
        }
        for (int col = 0; col < BoardSize; ++col)
            for (int row = 0; row < BoardSize; ++row)
                addTexts(col, row);
        // Painted in the order the layout stacks them: grid, texts, edges on top.
        for (int y = 0; y < side_; ++y)
            for (int x = 0; x < side_; ++x) {
                const int col = cellOf(x);
                const int row = cellOf(y);
                if (col >= 0 && row >= 0 && board_[col][row].Value == 0
                    && (along(x).grid || along(y).grid))
                    kind(x, y) = Kind::Grid;
            }
        for (const Text &text : texts_)
            for (int y = text.box.top(); y <= text.box.bottom(); ++y)
                for (int x = text.box.left(); x <= text.box.right(); ++x)
                    kind(x, y) = Kind::InText;
        for (int y = 0; y < side_; ++y)
            for (int x = 0; x < side_; ++x)
                if (along(x).edge || along(y).edge)
                    kind(x, y) = Kind::Edge;
    }

    // The picture's width and height in device pixels: it ends with the outer edge.
    int side() const { return side_; }
    const std::vector<Text> &texts() const { return texts_; }
    Kind kindAt(int x, int y) const { return kinds_[std::size_t(y * side_ + x)]; }
    // The column (or row) whose cell holds device pixel d, or -1 past the board.
    int cellOf(int d) const { return d >= 0 && d < side_ ? along(d).cell : -1; }
    // The same for the 20-pixel squares of the pencil marks, 0..26.
    int squareOf(int d) const { return d >= 0 && d < side_ ? along(d).square : -1; }

    static QFont fontOf(int pixels)
    {
        QFont font = windowFont();
        font.setPixelSize(pixels);
        return font;
    }

private:
    // What the rules say of one row (or column) of device pixels.
    struct Axis
    {
        int cell;
        int square;
        bool edge;
        bool grid;
    };
    const Axis &along(int d) const { return axis_[std::size_t(d)]; }
    int findCell(int d) const
    {
        for (int cell = 0; cell < BoardSize; ++cell)
            if (d >= device(cell * CellPixels) && d < device((cell + 1) * CellPixels))
                return cell;
        return -1;
    }
    int findSquare(int d) const
    {
        for (int square = 0; square < BoardSize * BoxSize; ++square)
            if (d >= device(square * SubCellSize) && d < device((square + 1) * SubCellSize))
                return square;
        return -1;
    }
    int device(int v) const { return int(std::floor(v * ratio_ + 0.5)); }
    // Whether device pixel d lies on a line w logical pixels wide centred on logical pixel p.
    bool onLine(int d, int p, int w) const
    {
        const int start = device(p - w / 2);
        return d >= start && d < start + std::max(1, int(std::floor(w * ratio_)));
    }
    // A cell boundary b is the line x = 60 b, 3 pixels wide where it bounds a box.
    bool onEdge(int d) const
    {
        for (int b = 0; b <= BoardSize; ++b)
            if (onLine(d, b * CellPixels, b % BoxSize == 0 ? 3 : 1))
                return true;
        return false;
    }
    bool onGrid(int d, int cell) const
    {
        return onLine(d, cell * CellPixels + SubCellSize, 1)
            || onLine(d, cell * CellPixels + 2 * SubCellSize, 1);
    }
    void addTexts(int col, int row)
    {
        const TCell &cell = board_[col][row];
        const QPoint origin(col * CellPixels, row * CellPixels);
        if (cell.Value != 0) {
            add(origin + QPoint(SubCellSize, SubCellSize / 2), QString::number(cell.Value),
                LargeDigitPixels, inkOf(col, row, cell.Value, qRgb(0, 0, 0)));
            return;
        }
        for (int k = 1; k <= DigitCount; ++k) {
            const QPoint square((k - 1) % BoxSize * SubCellSize, (k - 1) / BoxSize * SubCellSize);
            add(origin + square + QPoint(SubCellSize / 2, SubCellSize / 4), QString::number(k),
                CandidatePixels,
                inkOf(col, row, k, cell.Candidates[k] != 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 0)));
        }
    }
    QRgb inkOf(int col, int row, int digit, QRgb layoutInk) const
    {
        return inks_ ? inks_(col, row, digit).value_or(layoutInk) : layoutInk;
    }
    // A text's box is its box at scale 1, scaled; its glyphs are set at the scaled size.
    void add(QPoint topLeft, const QString &text, int logicalPixels, QRgb ink)
    {
        const QFontMetrics metrics(fontOf(logicalPixels));
        const QPoint end = topLeft + QPoint(metrics.horizontalAdvance(text), metrics.height());
        texts_.push_back({ QRect(QPoint(device(topLeft.x()), device(topLeft.y())),
                               QPoint(device(end.x()) - 1, device(end.y()) - 1)),
            ink, text, int(std::lround(logicalPixels * ratio_)) });
    }

    Kind &kind(int x, int y) { return kinds_[std::size_t(y * side_ + x)]; }

    const TBoard &board_;
    TextInks inks_;
    double ratio_;
    int side_;
    std::vector<Text> texts_;
    std::vector<Kind> kinds_;
    std::vector<Axis> axis_;
};

namespace layout_detail {

inline bool near(int value, int low, int high, int slack)
{
    return value >= std::min(low, high) - slack && value <= std::max(low, high) + slack;
}

// Smoothed text: each pixel lies between the background and the ink.
inline bool blendOf(QRgb pixel, QRgb background, QRgb ink)
{
    constexpr int Slack = 12;
    return near(qRed(pixel), qRed(background), qRed(ink), Slack)
        && near(qGreen(pixel), qGreen(background), qGreen(ink), Slack)
        && near(qBlue(pixel), qBlue(background), qBlue(ink), Slack);
}

inline int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
        + std::abs(qBlue(a) - qBlue(b));
}

// Where a text's ink must lie: its glyphs' tight box on the baseline of its box.
inline QRect expectedInk(const LayoutExpectation::Text &text)
{
    const QFontMetrics metrics(LayoutExpectation::fontOf(text.pixels));
    return metrics.tightBoundingRect(text.text).translated(
        text.box.left(), text.box.top() + metrics.ascent());
}

inline void checkText(std::ostream &out, const QImage &image, const LayoutExpectation &layout,
    const LayoutExpectation::Text &text, QRgb background)
{
    QRect ink;
    int strongest = 0;
    for (int y = text.box.top(); y <= text.box.bottom(); ++y)
        for (int x = text.box.left(); x <= text.box.right(); ++x) {
            if (layout.kindAt(x, y) != LayoutExpectation::Kind::InText)
                continue; // an edge drawn over the text's box
            const QRgb pixel = image.pixel(x, y);
            if (!blendOf(pixel, background, text.ink))
                out << "text " << text.text.toStdString() << " has a stray colour at (" << x << ", "
                    << y << ")\n";
            const int away = distance(pixel, background);
            strongest = std::max(strongest, away);
            if (away > distance(text.ink, background) / 3)
                ink |= QRect(x, y, 1, 1);
        }
    if (strongest < distance(text.ink, background) * 3 / 4)
        out << "text " << text.text.toStdString() << " at (" << text.box.x() << ", " << text.box.y()
            << ") has no ink of its colour\n";
    const QRect expected = expectedInk(text);
    const auto off = [](int a, int b) { return std::abs(a - b) > 1; };
    if (off(ink.left(), expected.left()) || off(ink.top(), expected.top())
        || off(ink.right(), expected.right()) || off(ink.bottom(), expected.bottom()))
        out << "text " << text.text.toStdString() << " inked at (" << ink.x() << ", " << ink.y()
            << ") " << ink.width() << "x" << ink.height() << ", expected (" << expected.x() << ", "
            << expected.y() << ") " << expected.width() << "x" << expected.height() << "\n";
}

} // namespace layout_detail

// The background of each cell, by column and row.
using CellFaces = std::function<QRgb(int col, int row)>;
// The background of each device pixel, for faces finer than a cell's.
using PixelFaces = std::function<QRgb(int x, int y)>;

// Which cells, by column and row, a check looks at; none given, the whole picture.
using JudgedCells = std::function<bool(int col, int row)>;

// Every way the picture of the board departs from the expected layout, each
// device pixel on its face, one per line; empty when it follows it to the pixel.
inline std::string layoutMismatches(const QImage &image, const LayoutExpectation &expected,
    const PixelFaces &faceAt, const JudgedCells &judged = {})
{
    std::ostringstream out;
    if (image.width() != expected.side() || image.height() != expected.side()) {
        out << "the picture is " << image.width() << "x" << image.height() << ", expected "
            << expected.side() << " pixels square\n";
        return out.str();
    }
    int wrong = 0;
    for (int y = 0; y < expected.side(); ++y)
        for (int x = 0; x < expected.side(); ++x) {
            const int col = expected.cellOf(x);
            const int row = expected.cellOf(y);
            if (judged && (col < 0 || row < 0 || !judged(col, row)))
                continue;
            QRgb want = col >= 0 && row >= 0 ? faceAt(x, y) : 0;
            switch (expected.kindAt(x, y)) {
            case LayoutExpectation::Kind::InText:
                continue;
            case LayoutExpectation::Kind::Edge:
                want = qRgb(0, 0, 0);
                break;
            case LayoutExpectation::Kind::Grid:
                want = qRgb(255, 255, 0);
                break;
            case LayoutExpectation::Kind::Background:
                break;
            }
            if (image.pixel(x, y) != want && wrong++ < 8)
                out << "pixel (" << x << ", " << y << ") is " << std::hex << image.pixel(x, y)
                    << ", expected " << want << std::dec << "\n";
        }
    if (wrong > 8)
        out << "... " << wrong << " pixels in all\n";
    for (const LayoutExpectation::Text &text : expected.texts())
        if (!judged || judged(expected.cellOf(text.box.left()), expected.cellOf(text.box.top())))
            layout_detail::checkText(
                out, image, expected, text, faceAt(text.box.left(), text.box.top()));
    return out.str();
}

// The same at the picture's device pixel ratio, each cell on its face.
inline std::string layoutMismatches(const QImage &image, const TBoard &board,
    const CellFaces &faceOf, const JudgedCells &judged = {})
{
    const LayoutExpectation expected(board, image.devicePixelRatio());
    return layoutMismatches(
        image, expected,
        [&](int x, int y) { return faceOf(expected.cellOf(x), expected.cellOf(y)); }, judged);
}

// The same, every cell on one background.
inline std::string layoutMismatches(const QImage &image, const TBoard &board, QRgb background)
{
    return layoutMismatches(image, board, [background](int, int) { return background; });
}
