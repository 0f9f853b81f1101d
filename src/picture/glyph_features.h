#pragma once

#include <opencv2/core.hpp>

#include <array>

namespace picture {

// A glyph as the digit classifier sees it: its ink scaled, keeping its shape,
// to GlyphRaster pixels high and centred across, each pixel the share of it inked.
constexpr int GlyphRaster = 16;
constexpr int GlyphFeatureCount = GlyphRaster * GlyphRaster;
using GlyphFeatures = std::array<float, GlyphFeatureCount>;

GlyphFeatures featuresOf(const cv::Mat &glyphMask);

} // namespace picture
