#include "cell_glyph.h"

#include "board_geometry.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <optional>
#include <vector>

namespace picture {

namespace {

    // Heights as shares of the cell. A printed digit stands a third of the cell
    // high or more; a pencil mark or candidate, set three to a row, a fifth or less.
    constexpr double PrintedHeight = 0.26;
    constexpr double MarkHeight = 0.21;
    // What is left of a ruled line near the cell's edge, beside the lines themselves.
    constexpr int EdgeMargin = 2;
    constexpr int SpeckArea = 6;

    struct Part
    {
        int label;
        cv::Rect box;
    };

    bool centred(const cv::Rect &box, int side)
    {
        const cv::Point centre = (box.tl() + box.br()) / 2;
        return centre.x > side / 5 && centre.x < side - side / 5 && centre.y > side / 5
            && centre.y < side - side / 5;
    }

    // A remnant of a ruled line runs from one edge of the cell to the opposite one.
    bool spansCell(const cv::Rect &box, int side)
    {
        return box.height >= side - 1 || box.width >= side - 1;
    }

    // The ink's parts, counting strokes a pixel apart as one: a thin stroke,
    // blurred or compressed, falls apart into bits. Their boxes are the ink's own.
    std::vector<Part> partsOf(const cv::Mat &ink, cv::Mat &labels)
    {
        cv::Mat joined, stats, centroids;
        cv::dilate(ink, joined, cv::Mat::ones(3, 3, CV_8U));
        const int count = cv::connectedComponentsWithStats(joined, labels, stats, centroids, 8);
        labels.setTo(0, ink == 0);
        std::vector<Part> parts;
        for (int label = 1; label < count; ++label) {
            // The joined part reaches a pixel further than its ink, short of the cell's edge.
            const cv::Rect box(stats.at<int>(label, cv::CC_STAT_LEFT) + 1,
                stats.at<int>(label, cv::CC_STAT_TOP) + 1,
                std::max(1, stats.at<int>(label, cv::CC_STAT_WIDTH) - 2),
                std::max(1, stats.at<int>(label, cv::CC_STAT_HEIGHT) - 2));
            if (stats.at<int>(label, cv::CC_STAT_AREA) >= SpeckArea && !spansCell(box, ink.cols))
                parts.push_back({ label, box });
        }
        return parts;
    }

    // The tallest part near the middle: the glyph, if there is one.
    std::optional<Part> tallestCentred(const std::vector<Part> &parts, int side)
    {
        std::optional<Part> tallest;
        for (const Part &part : parts)
            if (centred(part.box, side) && (!tallest || part.box.height > tallest->box.height))
                tallest = part;
        return tallest;
    }

    // The glyph's parts: the tallest and those within `reach` of it, as a digit
    // broken by blur or a thin stroke falls apart.
    cv::Mat glyphMask(
        const std::vector<Part> &parts, const Part &main, const cv::Mat &labels, int reach)
    {
        const cv::Rect near(main.box.x - reach, main.box.y - reach, main.box.width + 2 * reach,
            main.box.height + 2 * reach);
        cv::Mat mask = cv::Mat::zeros(labels.size(), CV_8U);
        for (const Part &part : parts)
            if ((part.box & near).area() > 0)
                mask.setTo(255, labels == part.label);
        return mask(cv::boundingRect(mask)).clone();
    }

} // namespace

CellGlyph glyphOf(const cv::Mat &cellInk, int reach)
{
    const cv::Rect inner(
        EdgeMargin, EdgeMargin, cellInk.cols - 2 * EdgeMargin, cellInk.rows - 2 * EdgeMargin);
    const cv::Mat ink = cellInk(inner);
    cv::Mat labels;
    const std::vector<Part> parts = partsOf(ink, labels);
    const std::optional<Part> main = tallestCentred(parts, ink.cols);
    if (!main || main->box.height < MarkHeight * CellSide)
        return {};
    const auto kind = main->box.height >= PrintedHeight * CellSide ? CellGlyph::Kind::Digit
                                                                   : CellGlyph::Kind::Doubtful;
    return { kind, glyphMask(parts, *main, labels, reach) };
}

} // namespace picture
