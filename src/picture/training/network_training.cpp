/*
 * Trains the digit network by gradient descent in small batches with momentum. Each epoch shuffles
 * the samples' order. addGradient adds one sample's back-propagated gradient into a TrainedNetwork
 * used as a buffer, and step applies and clears it after each batch. The forward pass is hiddenOf
 * and scoresOf, the same the classifier runs.
 */
#include "network_training.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace picture::training {

namespace {

    constexpr int Epochs = 40;
    constexpr int BatchSize = 16;
    constexpr float FirstLearningRate = 0.08f;
    constexpr float LearningRateDecay = 0.92f; // each epoch
    constexpr float Momentum = 0.9f;

    void initialise(std::vector<float> &weights, int inputs, int outputs, cv::RNG &random)
    {
        // Only inputs * outputs weights are drawn; the bias row after them keeps its zeros.
        const float reach = std::sqrt(6.0f / float(inputs + outputs));
        for (int i = 0; i < inputs * outputs; ++i)
            weights[i] = float(random.uniform(-reach, reach));
    }

    // Adds one sample's gradient of the cross-entropy to `gradient`.
    void addGradient(const TrainedNetwork &network, const Sample &sample, TrainedNetwork &gradient)
    {
        const HiddenValues hidden = hiddenOf(sample.features, network.hidden.data());
        DigitScores error = scoresOf(hidden, network.output.data());
        // Softmax less the one-hot target is the cross-entropy's gradient at the output sums: for
        // digit 3 the third entry becomes its probability minus 1.
        error[sample.digit - 1] -= 1;
        HiddenValues back {};
        // Index HiddenUnits is the bias row, fed a constant 1; it adds to the output gradient but
        // sends nothing back.
        for (int h = 0; h <= HiddenUnits; ++h) {
            const float value = h < HiddenUnits ? hidden[h] : 1.0f;
            for (int o = 0; o < DigitOutputs; ++o) {
                gradient.output[h * DigitOutputs + o] += value * error[o];
                if (h < HiddenUnits)
                    back[h] += network.output[h * DigitOutputs + o] * error[o];
            }
        }
        for (int h = 0; h < HiddenUnits; ++h)
            back[h] *= 1 - hidden[h] * hidden[h];
        for (int i = 0; i <= GlyphFeatureCount; ++i) {
            const float value = i < GlyphFeatureCount ? sample.features[i] : 1.0f;
            if (value != 0)
                for (int h = 0; h < HiddenUnits; ++h)
                    gradient.hidden[i * HiddenUnits + h] += value * back[h];
        }
    }

    void step(std::vector<float> &weights, std::vector<float> &gradient,
        std::vector<float> &velocity, float rate)
    {
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // Dividing the rate by BatchSize averages a batch's summed gradient; clearing it lets
            // the next batch start from zero.
            velocity[i] = Momentum * velocity[i] - rate / BatchSize * gradient[i];
            weights[i] += velocity[i];
            gradient[i] = 0;
        }
    }

} // namespace

TrainedNetwork trainNetwork(const std::vector<Sample> &samples, cv::RNG &random)
{
    TrainedNetwork network { std::vector<float>(HiddenWeightCount),
        std::vector<float>(OutputWeightCount) };
    initialise(network.hidden, GlyphFeatureCount, HiddenUnits, random);
    initialise(network.output, HiddenUnits, DigitOutputs, random);
    TrainedNetwork gradient { std::vector<float>(HiddenWeightCount),
        std::vector<float>(OutputWeightCount) };
    TrainedNetwork velocity = gradient;
    std::vector<int> order(samples.size());
    std::iota(order.begin(), order.end(), 0);
    float rate = FirstLearningRate;
    for (int epoch = 0; epoch < Epochs; ++epoch, rate *= LearningRateDecay) {
        // Shuffles with the shared generator, drawing from [0, i), so the same seed gives the same
        // order.
        for (std::size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[random.uniform(0, int(i))]);
        for (std::size_t i = 0; i < order.size(); ++i) {
            addGradient(network, samples[order[i]], gradient);
            // Steps after every BatchSize samples and after the last, so no gradient carries into
            // the next epoch.
            if ((i + 1) % BatchSize == 0 || i + 1 == order.size()) {
                step(network.hidden, gradient.hidden, velocity.hidden, rate);
                step(network.output, gradient.output, velocity.output, rate);
            }
        }
    }
    return network;
}

} // namespace picture::training
