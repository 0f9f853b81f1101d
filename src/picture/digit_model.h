#pragma once

#include "digit_network.h"

namespace picture {

// The weights trained when the program was built (digit_model.cpp in the build tree).
extern const NetworkWeights DigitModel;

} // namespace picture
