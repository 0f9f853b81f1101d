#pragma once

#include "glyph_features.h"

#include <array>

namespace picture {

// The digit classifier's network: the glyph's pixels, one hidden layer, one
// output for each digit 1-9. Its weights are trained when the program is built
// (training/digit_trainer.cpp), on digits drawn in the fonts Debian ships.
constexpr int HiddenUnits = 40;
constexpr int DigitOutputs = 9;

struct NetworkWeights
{
    const float *inputScale; // a factor and an offset for each input
    const float *hidden; // (inputs + 1) rows of HiddenUnits, the bias last
    const float *output; // (HiddenUnits + 1) rows of DigitOutputs, the bias last
    const float *outputScale; // a factor and an offset for each output
};

using DigitScores = std::array<float, DigitOutputs>; // about 1 for the digit, -1 for the others

DigitScores scoresOf(const GlyphFeatures &features, const NetworkWeights &weights);

} // namespace picture
