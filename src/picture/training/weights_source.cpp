/*
 * Turns the trained network into C++ source: each weight vector becomes a float array, and
 * generated static asserts make the build fail if an array's length differs from the count the
 * program expects.
 */
#include "weights_source.h"

#include <ios>

namespace picture::training {

namespace {

    void writeArray(std::ostream &out, const char *name, const std::vector<float> &values)
    {
        out << "const float " << name << "[] = {";
        for (std::size_t i = 0; i < values.size(); ++i)
            out << (i % 6 == 0 ? "\n    " : " ") << values[i] << "f,";
        out << "\n};\n\n";
    }

} // namespace

void writeWeightsSource(std::ostream &out, const TrainedNetwork &network)
{
    out << std::hexfloat; // exact
    out << "// Made by digit_trainer when the program was built.\n"
           "#include \"digit_model.h\"\n\nnamespace picture {\n\nnamespace {\n\n";
    writeArray(out, "Hidden", network.hidden);
    writeArray(out, "Output", network.output);
    out << "static_assert(sizeof Hidden / sizeof *Hidden == HiddenWeightCount);\n"
           "static_assert(sizeof Output / sizeof *Output == OutputWeightCount);\n\n"
           "} // namespace\n\n"
           "const NetworkWeights DigitModel { Hidden, Output };\n\n"
           "} // namespace picture\n";
}

} // namespace picture::training
