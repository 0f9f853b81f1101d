#pragma once

#include <opencv2/core.hpp>

namespace picture {

// The picture made ready to be sampled `shrink` times more sparsely: each pixel
// the darkest of those it stands for, so that a line one pixel wide, or a thin
// stroke, still darkens the sample it falls in.
cv::Mat darkestKept(const cv::Mat &grey, double shrink);

} // namespace picture
