#pragma once

#include "digit_network.h"

#include <opencv2/ml.hpp>

#include <ostream>
#include <vector>

namespace picture::training {

// A trained network's weights, in the layout the program's forward pass reads,
// and written out as the C++ source that the program is built with.
class TrainedWeights
{
public:
    explicit TrainedWeights(const cv::ml::ANN_MLP &network);
    NetworkWeights view() const;
    void writeSource(std::ostream &out) const;

private:
    std::vector<float> inputScale_, hidden_, output_, outputScale_;
};

} // namespace picture::training
