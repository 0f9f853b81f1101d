#pragma once

#include "network_training.h"

#include <ostream>

namespace picture::training {

// The trained weights as the C++ source that the program is built with.
void writeWeightsSource(std::ostream &out, const TrainedNetwork &network);

} // namespace picture::training
