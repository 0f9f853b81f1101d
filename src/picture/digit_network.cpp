#include "digit_network.h"

#include <cmath>

namespace picture {

namespace {

// The symmetric sigmoid the network was trained with, 1.7159 tanh(x / 3).
float activation(float sum)
{
    return 1.7159f * std::tanh(sum / 3.0f);
}

template<int Inputs, int Outputs>
std::array<float, Outputs> layer(const std::array<float, Inputs> &in, const float *weights)
{
    std::array<float, Outputs> out;
    for (int o = 0; o < Outputs; ++o)
        out[o] = weights[Inputs * Outputs + o];
    for (int i = 0; i < Inputs; ++i)
        for (int o = 0; o < Outputs; ++o)
            out[o] += in[i] * weights[i * Outputs + o];
    for (float &value : out)
        value = activation(value);
    return out;
}

} // namespace

DigitScores scoresOf(const GlyphFeatures &features, const NetworkWeights &weights)
{
    GlyphFeatures scaled;
    for (int i = 0; i < GlyphFeatureCount; ++i)
        scaled[i] = features[i] * weights.inputScale[2 * i] + weights.inputScale[2 * i + 1];
    const auto hidden = layer<GlyphFeatureCount, HiddenUnits>(scaled, weights.hidden);
    DigitScores scores = layer<HiddenUnits, DigitOutputs>(hidden, weights.output);
    for (int o = 0; o < DigitOutputs; ++o)
        scores[o] = scores[o] * weights.outputScale[2 * o] + weights.outputScale[2 * o + 1];
    return scores;
}

} // namespace picture
