/*
 * Erodes with a square of the shrink rounded up after a 0.05 slack: 2.03 gives 2, 2.1 gives 3;
 * under 2 the picture comes back as is.
 */
#include "ink_sampling.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace picture {

cv::Mat darkestKept(const cv::Mat &grey, double shrink)
{
    const int reach = int(std::ceil(shrink - 0.05));
    if (reach < 2)
        return grey;
    cv::Mat darkest;
    cv::erode(grey, darkest, cv::Mat::ones(reach, reach, CV_8U));
    return darkest;
}

} // namespace picture
