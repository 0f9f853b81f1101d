/*
 * Runs the digit network forward: hiddenOf passes the features through the tanh layer, one
 * scoresOf turns hidden values into softmax probabilities over the nine digits, and the other
 * chains the two on one set of weights; training calls the first two directly.
 */
#include "digit_network.h"

#include <algorithm>
#include <cmath>

namespace picture {

HiddenValues hiddenOf(const GlyphFeatures &features, const float *hidden)
{
    HiddenValues values;
    // Each sum starts from the biases stored after the input rows; zero features, blank pixels,
    // are skipped since they add nothing.
    std::copy_n(hidden + GlyphFeatureCount * HiddenUnits, HiddenUnits, values.begin());
    for (int i = 0; i < GlyphFeatureCount; ++i)
        if (features[i] != 0)
            for (int h = 0; h < HiddenUnits; ++h)
                values[h] += features[i] * hidden[i * HiddenUnits + h];
    for (float &value : values)
        value = std::tanh(value);
    return values;
}

DigitScores scoresOf(const HiddenValues &hidden, const float *output)
{
    DigitScores scores;
    std::copy_n(output + HiddenUnits * DigitOutputs, DigitOutputs, scores.begin());
    for (int h = 0; h < HiddenUnits; ++h)
        for (int o = 0; o < DigitOutputs; ++o)
            scores[o] += hidden[h] * output[h * DigitOutputs + o];
    // Subtracting the largest keeps exp from overflowing; the largest becomes exp(0) = 1, so the
    // sum is never below 1.
    const float largest = *std::max_element(scores.begin(), scores.end());
    float sum = 0;
    for (float &score : scores)
        sum += score = std::exp(score - largest);
    for (float &score : scores)
        score /= sum;
    return scores;
}

DigitScores scoresOf(const GlyphFeatures &features, const NetworkWeights &weights)
{
    return scoresOf(hiddenOf(features, weights.hidden), weights.output);
}

} // namespace picture
