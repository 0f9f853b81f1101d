#include "practise.h"

#include "generator.h"
#include "ladder.h"
#include "search/random.h"
#include "solution_count.h"
#include "techniques/units.h"

#include <algorithm>

// Most techniques turn up often enough in minimal puzzles taken as they come. A hidden quad
// does not: it is the next step only in a group without a digit, since in a group of fewer
// empty cells the cells outside the quad are a naked subset of four or fewer, found first.
// Its puzzles are built with two boxes left empty, and their paths are given up once no
// group is empty any more.
namespace solver {
namespace {

    bool hasEmptyGroup(const Grid &digits)
    {
        return std::any_of(Units.cells.begin(), Units.cells.end(), [&](const auto &group) {
            return std::all_of(
                group.begin(), group.end(), [&](int cell) { return digits[cell] == 0; });
        });
    }

    // Whether the technique may still be the next step somewhere on from this position.
    bool mayStillCome(Technique technique, const Grid &digits)
    {
        return technique != Technique::HiddenQuad || hasEmptyGroup(digits);
    }

    // The puzzle's path up to where the technique is the next step, its steps no harder
    // than the technique's level allows; nothing if the path needs a harder one first or
    // ends. Simpler techniques come in turn, as they do in any path.
    std::optional<PractisePosition> comesTo(const Grid &puzzle, Technique technique)
    {
        const Technique hardest = std::max(technique, hardestOf(levelOf(technique)));
        PractisePosition position { puzzle, puzzle, candidatesOf(puzzle), {} };
        while (mayStillCome(technique, position.digits)) {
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

    // Two boxes of other bands and stacks, the cells to empty first for a hidden quad: of
    // the shapes tried (a line, a box, two or three boxes), the one most often leading to one.
    std::vector<int> twoBoxes(std::uint64_t seed)
    {
        Random random(~seed); // not the puzzle's own sequence
        const int first = random.below(BoardSize);
        const int band = (first / BoxSize + 1 + random.below(2)) % BoxSize;
        const int stack = (first % BoxSize + 1 + random.below(2)) % BoxSize;
        std::vector<int> cells;
        for (int box : { first, band * BoxSize + stack }) {
            const auto &group = Units.cells[FirstBoxUnit + box];
            cells.insert(cells.end(), group.begin(), group.end());
        }
        return cells;
    }

    // A minimal puzzle to try for the technique, or nothing when its path plainly cannot
    // need it: singles, pointing and claiming alone solve it.
    std::optional<Grid> puzzleToTry(Technique technique, std::uint64_t seed)
    {
        const Grid puzzle = technique == Technique::HiddenQuad
            ? generateMinimal(seed, twoBoxes(seed))
            : generateMinimal(seed);
        if (technique > Technique::Claiming && settlesWithoutGuessing(puzzle))
            return std::nullopt;
        return puzzle;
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
        const auto puzzle = puzzleToTry(technique, puzzleSeed(seed, k));
        if (auto position = puzzle ? comesTo(*puzzle, technique) : std::nullopt)
            return position;
    }
}

} // namespace solver
