#pragma once

#include "search_flavour.h"

// The bit-board search is built twice: for baseline x86-64, as the package
// targets, and with popcnt, BMI1 and BMI2, which give single instructions for
// its bit counts, masks and lowest-bit walks. The processor chooses, once.
namespace solver::bits {

namespace baseline {
    extern const SearchFlavour Flavour;
}
namespace wide {
    extern const SearchFlavour Flavour;
    bool supported(); // the processor has the instructions
} // namespace wide

// The wide flavour where the processor has its instructions, else the baseline one.
const SearchFlavour &searchFlavour();

} // namespace solver::bits
