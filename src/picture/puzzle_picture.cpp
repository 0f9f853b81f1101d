#include "puzzle_picture.h"

#include "board_geometry.h"
#include "cell_glyph.h"
#include "digit_classifier.h"
#include "grid_finding.h"
#include "grid_lines.h"
#include "grid_straightening.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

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

    void readCell(const cv::Mat &cellInk, int cell, PuzzleReading &reading)
    {
        const CellGlyph glyph = glyphOf(cellInk);
        if (glyph.kind == CellGlyph::Kind::Empty)
            return;
        const DigitReading digit = classifyDigit(featuresOf(glyph.mask));
        reading.digits[cell] = digit.digit;
        if (!digit.sure || glyph.kind == CellGlyph::Kind::Doubtful)
            reading.unclear.push_back(cell);
    }

    PuzzleReading readCells(const cv::Mat &cellsInk)
    {
        PuzzleReading reading;
        for (int row = 0; row < GridCells; ++row)
            for (int col = 0; col < GridCells; ++col)
                readCell(cellsInk(cv::Rect(col * CellSide, row * CellSide, CellSide, CellSide)),
                    row * GridCells + col, reading);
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
            return readCells(ink.cells);
    }
    return std::nullopt;
}

} // namespace picture
