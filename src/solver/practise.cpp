#include "practise.h"

#include "generator.h"
#include "ladder.h"

#include <algorithm>

namespace solver {
namespace {

    // The puzzle's path up to where the technique is the next step, its steps no harder
    // than the technique's level allows; nothing if the path needs a harder one first or
    // ends. Simpler techniques come in turn, as they do in any path.
    std::optional<PractisePosition> comesTo(const Grid &puzzle, Technique technique)
    {
        const Technique hardest = std::max(technique, hardestOf(levelOf(technique)));
        PractisePosition position { puzzle, puzzle, candidatesOf(puzzle), {} };
        while (auto step = nextStep(position.digits, position.marks, Uniqueness::Known, hardest)) {
            if (step->technique == technique) {
                position.step = std::move(*step);
                return position;
            }
            // A finder of several techniques may give a harder one of them.
            if (step->technique > hardest)
                return std::nullopt;
            apply(*step, position.digits, position.marks);
        }
        return std::nullopt;
    }

    // The seed of the k-th puzzle tried (splitmix64), so that nearby seeds try other puzzles.
    std::uint64_t puzzleSeed(std::uint64_t seed, std::uint64_t k)
    {
        std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + k;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

} // namespace

std::optional<PractisePosition> practisePosition(Technique technique, std::uint64_t seed,
    const std::atomic<bool> &cancelled, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Minimal puzzles of any level: the technique is often needed below the level
    // that first allows it, and a puzzle not rated first is a puzzle more tried.
    for (std::uint64_t k = 0;; ++k) {
        if (cancelled.load(std::memory_order_relaxed)
            || std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        if (auto position = comesTo(generateMinimal(puzzleSeed(seed, k)), technique))
            return position;
    }
}

} // namespace solver
