/*
 * Maps the outlined grid onto a square of GridSide pixels and evens its light. The picture is
 * first eroded by darkestKept according to how much the outline shrinks, so thin lines survive the
 * sampling. It is then warped with the outline's corners taken in the same order as the square's,
 * and divided by an estimate of the paper.
 */
#include "grid_straightening.h"

#include "board_geometry.h"
#include "ink_sampling.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace picture {

namespace {

    double sideLength(const GridOutline &outline)
    {
        // The longest side sets the shrink, so the darkening suits the side that is shrunk the
        // most.
        double longest = 0;
        for (int i = 0; i < 4; ++i) {
            const cv::Point2f side = outline[(i + 1) % 4] - outline[i];
            longest = std::max(longest, double(std::hypot(side.x, side.y)));
        }
        return longest;
    }

    // The paper's brightness at each pixel: the ink closed over, then smoothed.
    cv::Mat paperOf(const cv::Mat &grid)
    {
        cv::Mat paper;
        const cv::Mat kernel
            = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(CellSide / 3, CellSide / 3));
        // Closing takes the brightest pixel around first, so strokes narrower than a third of a
        // cell fill in with their paper; the blur then smooths the blocks this leaves.
        cv::morphologyEx(grid, paper, cv::MORPH_CLOSE, kernel);
        cv::blur(paper, paper, cv::Size(CellSide / 2, CellSide / 2));
        return paper;
    }

} // namespace

cv::Mat straightenGrid(const cv::Mat &grey, const GridOutline &outline)
{
    const cv::Mat source = darkestKept(grey, sideLength(outline) / GridSide);
    const float side = GridSide;
    const cv::Point2f square[4] = { { 0, 0 }, { side, 0 }, { side, side }, { 0, side } };
    const cv::Mat homography = cv::getPerspectiveTransform(outline.data(), square);
    cv::Mat grid;
    cv::warpPerspective(source, grid, homography, cv::Size(GridSide, GridSide), cv::INTER_LINEAR,
        cv::BORDER_REPLICATE);
    cv::Mat evened;
    // Dividing by the paper at scale 255 brings the paper to about 255 and leaves ink as its share
    // of the local paper's brightness.
    cv::divide(grid, paperOf(grid), evened, 255.0);
    return evened;
}

} // namespace picture
