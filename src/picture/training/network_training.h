#pragma once

#include "digit_network.h"
#include "training_cells.h"

#include <opencv2/core.hpp>

#include <vector>

namespace picture::training {

struct TrainedNetwork
{
    std::vector<float> hidden, output;
    NetworkWeights view() const { return { hidden.data(), output.data() }; }
};

// The network learnt from the samples by gradient descent on the cross-entropy,
// in small batches with momentum; the same network for the same samples and seed.
TrainedNetwork trainNetwork(const std::vector<Sample> &samples, cv::RNG &random);

} // namespace picture::training
