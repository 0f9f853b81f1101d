#pragma once

#include "glyph_features.h"

#include <array>

namespace picture {

// The digit classifier's network: the glyph's pixels, one hidden layer of
// tanh units, and a softmax over the digits 1-9. Its weights are trained when
// the program is built (training/digit_trainer.cpp), on digits drawn in the
// fonts Debian ships.
constexpr int HiddenUnits = 64;
constexpr int DigitOutputs = 9;
constexpr int HiddenWeightCount = (GlyphFeatureCount + 1) * HiddenUnits;
constexpr int OutputWeightCount = (HiddenUnits + 1) * DigitOutputs;

struct NetworkWeights
{
    const float *hidden; // a row of HiddenUnits for each input, then the biases
    const float *output; // a row of DigitOutputs for each hidden unit, then the biases
};

using HiddenValues = std::array<float, HiddenUnits>;
using DigitScores = std::array<float, DigitOutputs>; // each digit's probability, 1-9

HiddenValues hiddenOf(const GlyphFeatures &features, const float *hidden);
DigitScores scoresOf(const HiddenValues &hidden, const float *output);
DigitScores scoresOf(const GlyphFeatures &features, const NetworkWeights &weights);

} // namespace picture
