#include "grid_lines.h"

#include "board_geometry.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>

namespace picture {

namespace {

    // Paper is white once evened out; pale ink (the yellow of unset pencil marks,
    // a tint) stays above the darkest threshold allowed.
    constexpr double PalestInkThreshold = 200;
    constexpr double DarkestInkThreshold = 90;
    constexpr double PalestLineThreshold = 225;
    // How far from its place a ruled line may run, in pixels: the outline's corners are found
    // to about a pixel, and a blurred thin line spreads over three.
    constexpr int LineBand = 3;
    constexpr double RuledCoverage = 0.6;
    constexpr double HalfwayCoverage = 0.5;
    // Where a cell's digit may be, clear of the ruled lines' blurred edges.
    constexpr int CellMargin = 3;
    // A digit's stroke wider than the blur is this dark at its middle.
    constexpr double SolidInk = 90;

    // Below `level`, and for the ruled lines nearer the paper: a thin line blurred
    // is paler than the digits' strokes.
    cv::Mat inkOf(const cv::Mat &grid, double level)
    {
        cv::Mat ink;
        cv::threshold(grid, ink, level, 255, cv::THRESH_BINARY_INV);
        return ink;
    }

    // The share of the band around row `at` (of the rows' runs across) that a line covers.
    double coverage(const cv::Mat &lines, int at)
    {
        const int top = std::clamp(at - LineBand, 0, lines.rows - 1);
        const int bottom = std::clamp(at + LineBand, 0, lines.rows - 1);
        cv::Mat band;
        cv::reduce(lines.rowRange(top, bottom + 1), band, 0, cv::REDUCE_MAX);
        return cv::countNonZero(band) / double(lines.cols);
    }

    bool ruledEveryCell(const cv::Mat &lines)
    {
        for (int i = 0; i <= GridCells; ++i)
            if (coverage(lines, i * CellSide) < RuledCoverage)
                return false;
        for (int i = 0; i < GridCells; ++i)
            if (coverage(lines, i * CellSide + CellSide / 2) > HalfwayCoverage)
                return false;
        return true;
    }

    cv::Rect innerCell(int row, int col)
    {
        return { col * CellSide + CellMargin, row * CellSide + CellMargin,
            CellSide - 2 * CellMargin, CellSide - 2 * CellMargin };
    }

    // Each cell's darkest pixel off the ruled lines.
    std::array<double, GridCells * GridCells> darkestOfCells(
        const cv::Mat &grid, const cv::Mat &covered)
    {
        std::array<double, GridCells * GridCells> darkest;
        for (int row = 0; row < GridCells; ++row)
            for (int col = 0; col < GridCells; ++col) {
                const cv::Rect cell = innerCell(row, col);
                cv::minMaxLoc(grid(cell), &darkest[row * GridCells + col], nullptr, nullptr,
                    nullptr, covered(cell) == 0);
            }
        return darkest;
    }

    // Where no digit reaches solid ink, its strokes are thinner than the blur
    // (small cells photographed): they are paler than the ruled lines that set
    // `level`, and at that level fall apart into bits. Then each cell's ink is
    // what lies below halfway from the paper to its darkest pixel, rising above
    // `level` no further than that pixel lies below it, so that pencil marks
    // barely darker than `level` do not swell into one another.
    void inkAtOwnLevels(GridInk &split, const cv::Mat &grid, double level, const cv::Mat &covered)
    {
        const cv::Mat ink = inkOf(grid, level);
        split.cells = ink & ~covered;
        const auto darkest = darkestOfCells(grid, covered);
        if (*std::min_element(darkest.begin(), darkest.end()) < SolidInk)
            return;
        split.cellsAtPictureLevel = split.cells.clone();
        for (int row = 0; row < GridCells; ++row)
            for (int col = 0; col < GridCells; ++col) {
                const double cellDarkest = darkest[row * GridCells + col];
                const double own = std::min((255 + cellDarkest) / 2, 2 * level - cellDarkest);
                const cv::Rect cell = innerCell(row, col);
                if (own > level) {
                    const cv::Mat cellInk = inkOf(grid(cell), own) & ~covered(cell);
                    cellInk.copyTo(split.cells(cell));
                }
            }
    }

} // namespace

GridInk separateGridLines(const cv::Mat &grid)
{
    cv::Mat unused;
    const double otsu
        = cv::threshold(grid, unused, 0, 255, cv::THRESH_BINARY_INV | cv::THRESH_OTSU);
    const double level = std::clamp(otsu, DarkestInkThreshold, PalestInkThreshold);
    const cv::Mat lineInk = inkOf(grid, std::min(PalestLineThreshold, 255 - 0.4 * (255 - level)));
    const int run = CellSide * 3 / 2;
    GridInk split;
    cv::morphologyEx(lineInk, split.across, cv::MORPH_OPEN, cv::Mat::ones(1, run, CV_8U));
    cv::morphologyEx(lineInk, split.down, cv::MORPH_OPEN, cv::Mat::ones(run, 1, CV_8U));
    cv::Mat covered;
    cv::dilate(split.across | split.down, covered, cv::Mat::ones(3, 3, CV_8U));
    inkAtOwnLevels(split, grid, level, covered);
    return split;
}

bool hasSudokuLines(const GridInk &ink)
{
    return ruledEveryCell(ink.across) && ruledEveryCell(ink.down.t());
}

} // namespace picture
