#include "weights_source.h"

#include <ios>

namespace picture::training {

namespace {

std::vector<float> flattened(const cv::Mat &weights)
{
    cv::Mat single;
    weights.convertTo(single, CV_32F);
    return std::vector<float>(single.begin<float>(), single.end<float>());
}

void writeArray(std::ostream &out, const char *name, const std::vector<float> &values)
{
    out << "const float " << name << "[] = {";
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i % 8 == 0 ? "\n    " : " ") << values[i] << "f,";
    out << "\n};\n\n";
}

} // namespace

// OpenCV keeps the input scaling first, then each layer's matrix, then the
// output scaling.
TrainedWeights::TrainedWeights(const cv::ml::ANN_MLP &network)
    : inputScale_(flattened(network.getWeights(0)))
    , hidden_(flattened(network.getWeights(1)))
    , output_(flattened(network.getWeights(2)))
    , outputScale_(flattened(network.getWeights(3)))
{
}

NetworkWeights TrainedWeights::view() const
{
    return { inputScale_.data(), hidden_.data(), output_.data(), outputScale_.data() };
}

void TrainedWeights::writeSource(std::ostream &out) const
{
    out << std::hexfloat; // exact
    out << "// Made by digit_trainer when the program was built.\n"
           "#include \"digit_model.h\"\n\nnamespace picture {\n\nnamespace {\n\n";
    writeArray(out, "InputScale", inputScale_);
    writeArray(out, "Hidden", hidden_);
    writeArray(out, "Output", output_);
    writeArray(out, "OutputScale", outputScale_);
    out << "} // namespace\n\n"
           "const NetworkWeights DigitModel { InputScale, Hidden, Output, OutputScale };\n\n"
           "} // namespace picture\n";
}

} // namespace picture::training
