// Writes the benchmark's set of hard generated puzzles (bench/data/hard_generated.txt):
// of many minimal puzzles from fixed seeds, those the logical solver gets
// stuck on soonest, one a line.
#include "generator.h"
#include "rating.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Candidate
{
    int steps; // logical steps before the solver got stuck
    std::uint64_t seed;
    solver::Grid puzzle;
};

} // namespace

int main(int argc, char **argv)
{
    const int tries = argc > 1 ? std::atoi(argv[1]) : 12000;
    const std::size_t kept = argc > 2 ? std::size_t(std::atoi(argv[2])) : 1000;
    std::vector<Candidate> stuck;
    for (int seed = 0; seed < tries; ++seed) {
        const solver::Grid puzzle = solver::generateMinimal(std::uint64_t(seed));
        const solver::Rating rating = solver::rateInDetail(puzzle);
        if (!rating.solvedLogically)
            stuck.push_back({ rating.steps, std::uint64_t(seed), puzzle });
    }
    std::sort(stuck.begin(), stuck.end(), [](const Candidate &a, const Candidate &b) {
        return a.steps != b.steps ? a.steps < b.steps : a.seed < b.seed;
    });
    stuck.resize(std::min(kept, stuck.size()));
    for (const Candidate &c : stuck)
        std::printf("%s\n", solver::textOf(c.puzzle).c_str());
    return 0;
}
