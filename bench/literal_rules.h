#pragma once

#include <cstdint>

// The candidate computation and the conflict count written as the rules
// are stated, scan by scan: the reference the shipped ones are measured
// against. For boards whose values are 0..9.
void literalComputeCandidates();
std::uint16_t literalCountConflicts();
