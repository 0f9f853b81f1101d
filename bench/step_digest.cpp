// Prints one digest of every hint the ladder gives on the puzzle sets: each
// step's technique, cells, digits, what it yields, its sentence, notation and
// nudge, and each puzzle's rating. A change that must leave the hints as they
// are (a file moved, a table made) leaves the digest as it is:
//   build-release/bench/step_digest
#include "explanation.h"
#include "generator.h"
#include "ladder.h"
#include "puzzle_sets.h"
#include "rating.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using solver::Grid;

// FNV-1a, 64 bits: enough to tell two runs apart, and the same on every machine.
struct Digest
{
    std::uint64_t value = 14695981039346656037ull;
    long steps = 0;

    void add(const std::string &text)
    {
        for (unsigned char c : text)
            value = (value ^ c) * 1099511628211ull;
        value = (value ^ 0xff) * 1099511628211ull; // a separator, so "ab","c" differs from "a","bc"
    }

    void addNumbers(const std::vector<int> &numbers)
    {
        std::string text;
        for (int n : numbers)
            text += std::to_string(n) + ',';
        add(text);
    }
};

void addStep(
    const solver::Step &step, const Grid &digits, const solver::Candidates &marks, Digest &digest)
{
    digest.add(std::to_string(int(step.technique)));
    digest.addNumbers(step.cells);
    digest.addNumbers(step.digits);
    digest.addNumbers(step.units);
    if (step.placement)
        digest.addNumbers({ step.placement->cell, step.placement->digit });
    for (const solver::Elimination &gone : step.eliminations)
        digest.addNumbers({ gone.cell, gone.digit });
    digest.add(solver::describe(step));
    digest.add(solver::notation(step, digits, marks));
    digest.add(solver::nudge(step));
    ++digest.steps;
}

void walk(const Grid &puzzle, Digest &digest)
{
    Grid digits = puzzle;
    solver::Candidates marks = solver::candidatesOf(digits);
    while (const auto step = solver::nextStep(digits, marks, solver::Uniqueness::Known)) {
        addStep(*step, digits, marks, digest);
        solver::apply(*step, digits, marks);
    }
    const solver::Rating rating = solver::rateInDetail(puzzle);
    digest.addNumbers(
        { int(rating.level), rating.solvedLogically, int(rating.hardest), rating.steps });
}

} // namespace

int main()
{
    std::vector<Grid> puzzles;
    for (const char *name : { "magictour_top1465.txt", "top95.txt", "forum_hardest_1106.txt",
             "published_hard.txt", "hard_generated.txt" }) {
        const std::vector<Grid> set = readPuzzles(name);
        puzzles.insert(puzzles.end(), set.begin(), set.end());
    }
    for (std::uint64_t seed = 1; seed <= 200; ++seed)
        puzzles.push_back(solver::generate(solver::Level(seed % 5), seed));

    Digest digest;
    for (const Grid &puzzle : puzzles)
        walk(puzzle, digest);
    std::printf("%zu puzzles, %ld steps, digest %016llx\n", puzzles.size(), digest.steps,
        static_cast<unsigned long long>(digest.value));
    return 0;
}
