/*
 * Turns a glyph mask into the classifier's input: fitted by its longer side into a square four
 * rasters wide, centred, shrunk by area to GlyphRaster and scaled to 0-1.
 */
#include "glyph_features.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace picture {

GlyphFeatures featuresOf(const cv::Mat &glyphMask)
{
    // Drawn large first, so that the last shrinking averages whole pixels.
    constexpr int Large = 4 * GlyphRaster;
    const double scale = double(Large) / std::max(glyphMask.cols, glyphMask.rows);
    // With GlyphRaster 16, Large is 64: a 30 by 60 mask scales by 64/60 to 32 by 64, the 0.5
    // rounding to nearest; the clamp keeps a thin side at least one pixel.
    const cv::Size fitted(std::clamp(int(glyphMask.cols * scale + 0.5), 1, Large),
        std::clamp(int(glyphMask.rows * scale + 0.5), 1, Large));
    cv::Mat resized;
    cv::resize(glyphMask, resized, fitted, 0, 0, cv::INTER_AREA);
    cv::Mat square = cv::Mat::zeros(Large, Large, CV_8U);
    resized.copyTo(square(cv::Rect(
        (Large - fitted.width) / 2, (Large - fitted.height) / 2, fitted.width, fitted.height)));
    cv::Mat raster;
    cv::resize(square, raster, cv::Size(GlyphRaster, GlyphRaster), 0, 0, cv::INTER_AREA);
    GlyphFeatures features;
    for (int i = 0; i < GlyphFeatureCount; ++i)
        features[i] = raster.data[i] / 255.0f;
    return features;
}

} // namespace picture
