#include "digit_classifier.h"

#include "digit_model.h"

#include <algorithm>

namespace picture {

namespace {

    // A printed digit of a font it has learnt, the network names with a
    // probability near 1.
    constexpr float SureScore = 0.9f;

} // namespace

DigitReading classifyDigit(const GlyphFeatures &features)
{
    const DigitScores scores = scoresOf(features, DigitModel);
    const auto best = std::max_element(scores.begin(), scores.end());
    return { int(best - scores.begin()) + 1, *best >= SureScore };
}

} // namespace picture
