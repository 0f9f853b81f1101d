#include "grid_finding.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace picture {

namespace {

    // A grid of 20-pixel cells is 180 pixels wide; smaller outlines are letters, boxes, noise.
    constexpr int SmallestGridSide = 100;
    // Enough to pass over the outlines of a page's frame, a table or the window's buttons.
    constexpr std::size_t MostOutlines = 8;
    constexpr int ThinDarkLevels = 12;

    // Dark lines and letters as set pixels, whatever the light: each pixel against
    // its neighbourhood, which spans a few cells of the smallest grid, and darker
    // than the surroundings it stands in by a few grey levels. The second takes
    // away the edge of a large dark area, such as the desktop around a window,
    // which would join the grid's outline to the window's.
    cv::Mat inkOf(const cv::Mat &grey)
    {
        const int block = std::max(15, std::min(grey.cols, grey.rows) / 40) | 1;
        cv::Mat ink, thinDark;
        cv::adaptiveThreshold(
            grey, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C, cv::THRESH_BINARY_INV, block, 8);
        cv::morphologyEx(grey, thinDark, cv::MORPH_BLACKHAT,
            cv::getStructuringElement(cv::MORPH_RECT, cv::Size(block / 2 | 1, block / 2 | 1)));
        return ink & (thinDark > ThinDarkLevels);
    }

    // The corners in the order top left, top right, bottom right, bottom left.
    GridOutline inReadingOrder(const std::vector<cv::Point> &corners)
    {
        GridOutline outline;
        std::vector<cv::Point2f> points(corners.begin(), corners.end());
        auto sum = [](cv::Point2f p) { return p.x + p.y; };
        auto diff = [](cv::Point2f p) { return p.x - p.y; };
        auto bySum = [&](auto a, auto b) { return sum(a) < sum(b); };
        auto byDiff = [&](auto a, auto b) { return diff(a) < diff(b); };
        outline[0] = *std::min_element(points.begin(), points.end(), bySum);
        outline[2] = *std::max_element(points.begin(), points.end(), bySum);
        outline[1] = *std::max_element(points.begin(), points.end(), byDiff);
        outline[3] = *std::min_element(points.begin(), points.end(), byDiff);
        return outline;
    }

    // The line through the contour's points along the side from a to b, away from
    // the corners, which blur rounds; the side itself when too few points lie there.
    cv::Vec4f sideLine(const std::vector<cv::Point> &contour, cv::Point2f a, cv::Point2f b)
    {
        const cv::Point2f along = b - a;
        const float length = std::hypot(along.x, along.y);
        const cv::Point2f unit = along / length;
        std::vector<cv::Point2f> near;
        for (const cv::Point &p : contour) {
            const cv::Point2f offset = cv::Point2f(p) - a;
            const float t = offset.dot(unit) / length;
            const float across = std::abs(offset.x * unit.y - offset.y * unit.x);
            if (t > 0.1f && t < 0.9f && across < 0.03f * length)
                near.push_back(p);
        }
        if (near.size() < 8)
            return { unit.x, unit.y, a.x, a.y };
        cv::Vec4f line;
        cv::fitLine(near, line, cv::DIST_HUBER, 0, 0.01, 0.01);
        return line;
    }

    cv::Point2f meet(const cv::Vec4f &p, const cv::Vec4f &q, cv::Point2f fallback)
    {
        const float det = p[0] * q[1] - p[1] * q[0];
        if (std::abs(det) < 1e-6f)
            return fallback;
        const float t = ((q[2] - p[2]) * q[1] - (q[3] - p[3]) * q[0]) / det;
        return { p[2] + t * p[0], p[3] + t * p[1] };
    }

    // The corners where the straight sides meet; CHAIN_APPROX_NONE keeps every
    // point of the sides for the fit.
    GridOutline refined(const GridOutline &rough, const std::vector<cv::Point> &contour)
    {
        std::array<cv::Vec4f, 4> sides;
        for (int i = 0; i < 4; ++i)
            sides[i] = sideLine(contour, rough[i], rough[(i + 1) % 4]);
        GridOutline corners;
        for (int i = 0; i < 4; ++i)
            corners[i] = meet(sides[(i + 3) % 4], sides[i], rough[i]);
        return corners;
    }

    bool mayBeGrid(const std::vector<cv::Point> &contour, std::vector<cv::Point> &corners)
    {
        const cv::Rect box = cv::boundingRect(contour);
        if (box.width < SmallestGridSide || box.height < SmallestGridSide)
            return false;
        std::vector<cv::Point> hull;
        cv::convexHull(contour, hull);
        cv::approxPolyDP(hull, corners, 0.03 * cv::arcLength(hull, true), true);
        if (corners.size() != 4 || !cv::isContourConvex(corners))
            return false;
        // Turned by at most about 15 degrees, a grid is not far from square.
        const double aspect = double(box.width) / box.height;
        return aspect > 0.6 && aspect < 1.67 && cv::contourArea(corners) > 0.5 * box.area();
    }

} // namespace

std::vector<GridOutline> findGridOutlines(const cv::Mat &grey)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(inkOf(grey), contours, cv::RETR_LIST, cv::CHAIN_APPROX_NONE);
    std::vector<std::pair<double, GridOutline>> found;
    for (const auto &contour : contours) {
        std::vector<cv::Point> corners;
        if (mayBeGrid(contour, corners))
            found.emplace_back(cv::contourArea(corners), refined(inReadingOrder(corners), contour));
    }
    std::sort(
        found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<GridOutline> outlines;
    for (std::size_t i = 0; i < found.size() && i < MostOutlines; ++i)
        outlines.push_back(found[i].second);
    return outlines;
}

} // namespace picture
