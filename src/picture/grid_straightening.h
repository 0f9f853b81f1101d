#pragma once

#include "grid_finding.h"

#include <opencv2/core.hpp>

namespace picture {

// The grid inside the outline as a square of GridSide pixels, its paper
// evened out to white: shadows and uneven light divided away.
cv::Mat straightenGrid(const cv::Mat &grey, const GridOutline &outline);

} // namespace picture
