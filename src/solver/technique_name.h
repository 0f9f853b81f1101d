/*
 * Declares the technique name lookup and isNaked, which separates naked subsets from hidden ones.
 */
#pragma once

#include "step.h"

#include <string>

namespace solver {

// "Hidden single", "X-wing", ...
std::string techniqueName(Technique technique);

constexpr bool isNaked(Technique technique)
{
    return technique == Technique::NakedPair || technique == Technique::NakedTriple
        || technique == Technique::NakedQuad;
}

} // namespace solver
