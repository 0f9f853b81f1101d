// Trains the digit classifier when the program is built and writes its weights
// as C++: digit_trainer <output.cpp> <font file>...
#include "digit_network.h"
#include "training_cells.h"
#include "weights_source.h"

#include <opencv2/ml.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>

using namespace picture;
using namespace picture::training;

namespace {

constexpr int SamplesPerDigit = 28;
constexpr int Iterations = 100;

std::vector<Sample> samplesOfFonts(int fontCount, char **fontFiles)
{
    cv::RNG random(31); // the same weights from every build
    std::vector<Sample> samples;
    for (int f = 0; f < fontCount; ++f) {
        GlyphRenderer font(fontFiles[f]);
        const std::vector<Sample> drawn = samplesOf(font, random, SamplesPerDigit);
        samples.insert(samples.end(), drawn.begin(), drawn.end());
    }
    return samples;
}

cv::Ptr<cv::ml::ANN_MLP> trained(const std::vector<Sample> &samples)
{
    cv::Mat inputs(int(samples.size()), GlyphFeatureCount, CV_32F);
    cv::Mat targets(int(samples.size()), DigitOutputs, CV_32F, cv::Scalar(-1));
    for (int i = 0; i < int(samples.size()); ++i) {
        std::copy(samples[i].features.begin(), samples[i].features.end(), inputs.ptr<float>(i));
        targets.at<float>(i, samples[i].digit - 1) = 1;
    }
    cv::setRNGSeed(31);
    auto network = cv::ml::ANN_MLP::create();
    network->setLayerSizes(std::vector<int> { GlyphFeatureCount, HiddenUnits, DigitOutputs });
    network->setActivationFunction(cv::ml::ANN_MLP::SIGMOID_SYM);
    network->setTrainMethod(cv::ml::ANN_MLP::RPROP);
    network->setTermCriteria(
        cv::TermCriteria(cv::TermCriteria::MAX_ITER | cv::TermCriteria::EPS, Iterations, 1e-5));
    network->train(cv::ml::TrainData::create(inputs, cv::ml::ROW_SAMPLE, targets));
    return network;
}

int digitOf(const DigitScores &scores)
{
    return int(std::max_element(scores.begin(), scores.end()) - scores.begin()) + 1;
}

// The weights as the program's own forward pass reads them, checked against
// OpenCV's on every sample; the share of samples it classifies right.
double checkedAccuracy(const std::vector<Sample> &samples, const cv::ml::ANN_MLP &network,
    const NetworkWeights &weights)
{
    int right = 0;
    for (const Sample &sample : samples) {
        const DigitScores ours = scoresOf(sample.features, weights);
        cv::Mat theirs;
        network.predict(cv::Mat(1, GlyphFeatureCount, CV_32F, (void *)sample.features.data()),
            theirs);
        for (int o = 0; o < DigitOutputs; ++o)
            if (std::abs(ours[o] - theirs.at<float>(0, o)) > 1e-3f)
                throw std::runtime_error("the forward pass differs from OpenCV's");
        right += digitOf(ours) == sample.digit;
    }
    return double(right) / samples.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::cerr << "usage: digit_trainer <output.cpp> <font file>...\n";
        return 2;
    }
    try {
        const std::vector<Sample> samples = samplesOfFonts(argc - 2, argv + 2);
        const auto network = trained(samples);
        const TrainedWeights weights(*network);
        const double accuracy = checkedAccuracy(samples, *network, weights.view());
        std::ofstream out(argv[1]);
        weights.writeSource(out);
        std::cout << "digit classifier: " << samples.size() << " cells of " << argc - 2
                  << " fonts, " << accuracy * 100 << "% right\n";
        return out ? 0 : 1;
    } catch (const std::exception &error) {
        std::cerr << "digit_trainer: " << error.what() << '\n';
        return 1;
    }
}
