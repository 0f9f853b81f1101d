#pragma once

#include "grid.h"
#include "step.h"
#include "technique.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace solver {

// A position to practise a technique on: a puzzle with one solution whose
// path, simplest step first, comes to this position, where the technique's
// step is the next one.
struct PractisePosition
{
    Grid puzzle; // its givens
    Grid digits; // the digits placed by then, the givens among them
    Candidates marks; // the pencil marks by then
    Step step; // the technique's step, the next one there
};

// Minimal puzzles from the seed on, each solved while no step harder than the technique's
// level (from Very hard on, than the technique) is needed, until one comes to the technique;
// nothing once `cancelled` is set or `wait` has passed (checked between one puzzle and the next,
// each of which takes a few milliseconds).
std::optional<PractisePosition> practisePosition(Technique technique, std::uint64_t seed,
    const std::atomic<bool> &cancelled, std::chrono::milliseconds wait);

} // namespace solver
