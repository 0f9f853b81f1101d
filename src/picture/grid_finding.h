#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <vector>

namespace picture {

// A grid's outline in the picture: its corners top left, top right, bottom
// right, bottom left.
using GridOutline = std::array<cv::Point2f, 4>;

// The four-sided outlines in the picture that may be a grid, largest first.
std::vector<GridOutline> findGridOutlines(const cv::Mat &grey);

} // namespace picture
