#include "puzzle_picture.h"

#include "board_geometry.h"
#include "cell_glyph.h"
#include "digit_classifier.h"
#include "grid_finding.h"
#include "grid_lines.h"
#include "grid_straightening.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <utility>

namespace picture {

namespace {

    // Larger pictures are shrunk to this first: a grid that fills such a picture
    // still has cells of over 200 pixels, and the time stays bounded.
    constexpr int LargestSide = 2048;

    std::optional<cv::Mat> matOf(const GreyImage &image)
    {
        if (image.width <= 0 || image.height <= 0
            || image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
            return std::nullopt;
        // Only read: cv::Mat has no view of constant pixels.
        const cv::Mat view(
            image.height, image.width, CV_8U, const_cast<std::uint8_t *>(image.pixels.data()));
        const int side = std::max(image.width, image.height);
        if (side <= LargestSide)
            return view;
        const double scale = double(LargestSide) / side;
        cv::Mat shrunk;
        cv::resize(view, shrunk, cv::Size(), scale, scale, cv::INTER_AREA);
        return shrunk;
    }

    // The digit in the cell, 0 for none, and whether it is clear.
    std::pair<int, bool> digitOf(const cv::Mat &cellInk, int reach)
    {
        const CellGlyph glyph = glyphOf(cellInk, reach);
        if (glyph.kind == CellGlyph::Kind::Empty)
            return { 0, true };
        const DigitReading digit = classifyDigit(featuresOf(glyph.mask));
        return { digit.digit, digit.sure && glyph.kind == CellGlyph::Kind::Digit };
    }

    // Where the cells' ink was cut at their own levels, a digit read otherwise
    // at the picture's level is unclear: a small blurred digit cut either way
    // may be read, sure, as a digit it is not.
    PuzzleReading readCells(const GridInk &ink)
    {
        PuzzleReading reading;
        // Cut at their own levels, the cells' ink is blurred.
        const bool blurred = !ink.cellsAtPictureLevel.empty();
        const int reach = blurred ? BlurredReach : CrispReach;
        for (int cell = 0; cell < GridCells * GridCells; ++cell) {
            const cv::Rect box(
                cell % GridCells * CellSide, cell / GridCells * CellSide, CellSide, CellSide);
            const auto [digit, clear] = digitOf(ink.cells(box), reach);
            reading.digits[cell] = digit;
            const bool agreed
                = !blurred || digitOf(ink.cellsAtPictureLevel(box), reach).first == digit;
            if (!clear || !agreed)
                reading.unclear.push_back(cell);
        }
        return reading;
    }

} // namespace

std::optional<PuzzleReading> readPuzzle(const GreyImage &image)
{
    const std::optional<cv::Mat> grey = matOf(image);
    if (!grey)
        return std::nullopt;
    for (const GridOutline &outline : findGridOutlines(*grey)) {
        const GridInk ink = separateGridLines(straightenGrid(*grey, outline));
        if (hasSudokuLines(ink))
            return readCells(ink);
    }
    return std::nullopt;
}

} // namespace picture
