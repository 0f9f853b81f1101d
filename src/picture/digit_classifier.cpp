#include "digit_classifier.h"

#include "digit_model.h"

#include <algorithm>

namespace picture {

namespace {

// The network answers about 1 for the digit it sees and -1 for the others; a
// printed digit it has learnt scores far above every other.
constexpr float SureScore = 0.3f;
constexpr float SureLead = 0.6f;

} // namespace

DigitReading classifyDigit(const GlyphFeatures &features)
{
    const DigitScores scores = scoresOf(features, DigitModel);
    const auto best = std::max_element(scores.begin(), scores.end());
    float runnerUp = -1e9f;
    for (auto score = scores.begin(); score != scores.end(); ++score)
        if (score != best)
            runnerUp = std::max(runnerUp, *score);
    return { int(best - scores.begin()) + 1, *best >= SureScore && *best - runnerUp >= SureLead };
}

} // namespace picture
