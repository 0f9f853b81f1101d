// Trains the digit classifier when the program is built and writes its weights
// as C++: digit_trainer <output.cpp> <font file>...
#include "network_training.h"
#include "training_cells.h"
#include "weights_source.h"

#include <algorithm>
#include <fstream>
#include <iostream>

using namespace picture;
using namespace picture::training;

namespace {

constexpr int SamplesPerDigit = 48;

std::vector<Sample> samplesOfFonts(int fontCount, char **fontFiles, cv::RNG &random)
{
    std::vector<Sample> samples;
    for (int f = 0; f < fontCount; ++f) {
        GlyphRenderer font(fontFiles[f]);
        const std::vector<Sample> drawn = samplesOf(font, random, SamplesPerDigit);
        samples.insert(samples.end(), drawn.begin(), drawn.end());
    }
    return samples;
}

int digitOf(const DigitScores &scores)
{
    return int(std::max_element(scores.begin(), scores.end()) - scores.begin()) + 1;
}

// The share of the samples classified right.
double accuracy(const std::vector<Sample> &samples, const NetworkWeights &weights)
{
    int right = 0;
    for (const Sample &sample : samples)
        right += digitOf(scoresOf(sample.features, weights)) == sample.digit;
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
        cv::RNG random(31); // the same weights from every build
        const std::vector<Sample> samples = samplesOfFonts(argc - 2, argv + 2, random);
        const TrainedNetwork network = trainNetwork(samples, random);
        // Fresh cells of the same fonts, to tell how well it learnt.
        const std::vector<Sample> unseen = samplesOfFonts(argc - 2, argv + 2, random);
        std::ofstream out(argv[1]);
        writeWeightsSource(out, network);
        std::cout << "digit classifier: " << samples.size() << " cells of " << argc - 2
                  << " fonts; " << accuracy(unseen, network.view()) * 100
                  << "% of fresh cells right\n";
        return out ? 0 : 1;
    } catch (const std::exception &error) {
        std::cerr << "digit_trainer: " << error.what() << '\n';
        return 1;
    }
}
