#pragma once

#include "glyph_features.h"
#include "glyph_renderer.h"

#include <opencv2/core.hpp>

#include <vector>

namespace picture::training {

struct Sample
{
    GlyphFeatures features;
    int digit; // 1-9
};

// Cells as pictures show them, each with one printed digit of the font: cells
// 20 to 100 pixels wide, the digit a third to three quarters of the cell high and
// not quite centred, pale or dark on grey or white, blurred, noisy, then
// straightened and cut out as a picture's cells are. `perDigit` of each digit.
std::vector<Sample> samplesOf(GlyphRenderer &font, cv::RNG &random, int perDigit);

} // namespace picture::training
