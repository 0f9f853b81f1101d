#pragma once

#include "glyph_features.h"

namespace picture {

struct DigitReading
{
    int digit = 0; // 1-9, the likeliest
    bool sure = false; // false when another digit comes close
};

DigitReading classifyDigit(const GlyphFeatures &features);

} // namespace picture
