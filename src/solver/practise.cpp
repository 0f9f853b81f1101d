#include "practise.h"

#include "generator.h"
#include "ladder.h"
#include "search/random.h"
#include "solution_count.h"
#include "techniques/units.h"

#include <algorithm>

// Most techniques turn up often enough in minimal puzzles taken as they come. The rarest are
// looked for in puzzles built to hold what they need, and a path is given up once that is gone:
// - a hidden quad is the next step only in a group without a digit, since in a group of fewer
//   empty cells the cells outside the quad are a naked subset of four or fewer, found first;
// - a jellyfish only for a digit placed at most once: where it is placed k times, the columns
//   outside a jellyfish's are a fish of 9 - k - 4 rows that strikes the same marks, found first
//   when that is three or fewer;
// - the Franken and mutant fish from puzzles missing two digits: with more places of a digit
//   left, fewer of the simpler techniques take them first (a finned mutant fish comes within a
//   second or two; the fish without fins are not found within the wait).
namespace solver {
namespace {

    bool anyGroupEmpty(const Grid &digits)
    {
        return std::any_of(Units.cells.begin(), Units.cells.end(), [&](const auto &group) {
            return std::all_of(
                group.begin(), group.end(), [&](int cell) { return digits[cell] == 0; });
        });
    }

    bool anyDigitPlacedAtMostOnce(const Grid &digits)
    {
        int placed[DigitCount + 1] = {};
        for (std::uint8_t digit : digits)
            ++placed[digit];
        return std::any_of(placed + 1, placed + DigitCount + 1, [](int n) { return n <= 1; });
    }

    // What the puzzles tried for a technique are built to hold, and whether a position
    // still holds enough of it for the technique to come.
    struct Pattern
    {
        EmptiedFirst emptiedFirst;
        bool (*holds)(const Grid &digits) = nullptr;
    };

    // Two boxes of other bands and stacks: of the shapes tried (a line, one, two or three
    // boxes), the one most often leading to a hidden quad.
    EmptiedFirst twoBoxes(std::uint64_t seed)
    {
        Random random(~seed); // not the puzzle's own sequence
        const int first = random.below(BoardSize);
        const int band = (first / BoxSize + 1 + random.below(2)) % BoxSize;
        const int second = band * BoxSize + (first % BoxSize + 1 + random.below(2)) % BoxSize;
        return [=](int cell, int) { return boxOf(cell) == first || boxOf(cell) == second; };
    }

    std::optional<Pattern> patternOf(Technique technique, std::uint64_t seed)
    {
        const auto noGiven
            = [digit = int(seed % DigitCount) + 1](int, int there) { return there == digit; };
        const auto noGivenOfTwo
            = [first = int(seed % DigitCount) + 1,
                  second = int(seed / DigitCount % (DigitCount - 1)) + 1](int, int there) {
                  return there == first || there == (second >= first ? second + 1 : second);
              };
        switch (technique) {
        case Technique::HiddenQuad:
            return Pattern { twoBoxes(seed), anyGroupEmpty };
        case Technique::Jellyfish:
            return Pattern { noGiven, anyDigitPlacedAtMostOnce };
        case Technique::FinnedJellyfish:
        case Technique::SashimiJellyfish:
        case Technique::FrankenFish:
        case Technique::MutantFish:
        case Technique::FinnedMutantFish:
            return Pattern { noGivenOfTwo, nullptr };
        default:
            return std::nullopt;
        }
    }

    // The puzzle's path up to where the technique is the next step; nothing if the path
    // needs a harder step first, ends, or loses what the technique needs. Up to Hard, any
    // step of the technique's level may come first; past it only simpler ones, so that the
    // walk stops at the first step that would need a longer search.
    std::optional<PractisePosition> comesTo(
        const Grid &puzzle, Technique technique, const std::optional<Pattern> &pattern)
    {
        // The forcing chains are weighed together (a placement before a contradiction of
        // fewer facts): each is the next step only where all three kinds may be.
        const bool forcingChain = technique >= Technique::ContradictionChain
            && technique <= Technique::UnitForcingChain;
        const Technique hardest
            = std::max({ technique, hardestOf(std::min(levelOf(technique), Level::Hard)),
                forcingChain ? Technique::UnitForcingChain : technique });
        PractisePosition position { puzzle, puzzle, candidatesOf(puzzle), {} };
        while (!pattern || !pattern->holds || pattern->holds(position.digits)) {
            auto step = nextStep(position.digits, position.marks, Uniqueness::Known, hardest);
            // A finder of several techniques may give a harder one of them.
            if (!step || step->technique > hardest)
                return std::nullopt;
            if (step->technique == technique) {
                position.step = std::move(*step);
                return position;
            }
            apply(*step, position.digits, position.marks);
        }
        return std::nullopt;
    }

    // The k-th puzzle to try (its seed by splitmix64, so that nearby seeds try other
    // puzzles), or nothing when singles, pointing and claiming alone solve it.
    std::optional<PractisePosition> tryPuzzle(
        Technique technique, std::uint64_t seed, std::uint64_t k)
    {
        std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + k;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        const auto pattern = patternOf(technique, z);
        const Grid puzzle
            = pattern ? generateMinimal(z, pattern->emptiedFirst) : generateMinimal(z);
        if (technique > Technique::Claiming && settlesWithoutGuessing(puzzle))
            return std::nullopt;
        return comesTo(puzzle, technique, pattern);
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
        if (auto position = tryPuzzle(technique, seed, k))
            return position;
    }
}

} // namespace solver
