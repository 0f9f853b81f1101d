// The engine's speed: the solution count on hard puzzles, a hint, the
// logical solver and the generator, each beside the budget it must meet.
#include "bench_report.h"
#include "generator.h"
#include "logical_solver.h"
#include "puzzle_sets.h"
#include "rating.h"
#include "solution_count.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using solver::Grid;

constexpr double Ms = 1e6;

const std::vector<Grid> &generatorSet()
{
    static const std::vector<Grid> set = readPuzzles("hard_generated.txt");
    return set;
}

void BM_CountGeneratorSet(benchmark::State &state)
{
    for (auto _ : state) {
        for (const Grid &puzzle : generatorSet())
            benchmark::DoNotOptimize(solver::countSolutions(puzzle));
    }
}
BENCHMARK(BM_CountGeneratorSet);

void BM_Hint(benchmark::State &state)
{
    const MidSolve position = midSolvePosition();
    for (auto _ : state)
        benchmark::DoNotOptimize(solver::nextStep(position.digits, position.marks));
}
BENCHMARK(BM_Hint);

bool countRow(const std::string &name, const std::vector<Grid> &set)
{
    const Spread spread = timeEach(
        set, [](const Grid &puzzle) { benchmark::DoNotOptimize(solver::countSolutions(puzzle)); });
    return printRow("countSolutions, " + name,
        "median " + formatTime(spread.median) + ", worst " + formatTime(spread.worst), "1 ms",
        spread.worst / Ms, "worst ≤ 1 ms", spread.worst <= Ms);
}

// A hint on every position met solving the hardest lists, each timed once:
// the worst is the one a person would wait for.
bool hintRows(const std::vector<Grid> &hardest)
{
    std::vector<double> times;
    for (const MidSolve &position : positionsMet(hardest))
        times.push_back(nsOf(
            [&] { benchmark::DoNotOptimize(solver::nextStep(position.digits, position.marks)); }));
    const Spread spread = spreadOf(times);
    const std::string positions = std::to_string(times.size()) + " positions of the hardest lists";
    bool pass = printRow("Hint: nextStep, median over " + positions, formatTime(spread.median),
        formatTime(FrameNs) + " frame", spread.median / FrameNs, "≤ 1/30 frame (0.033)",
        spread.median <= FrameNs / 30);
    pass &= printRow("Hint: nextStep, worst over " + positions, formatTime(spread.worst), "100 ms",
        spread.worst / (100 * Ms), "worst ≤ 100 ms", spread.worst <= 100 * Ms);
    return pass;
}

bool ratingRow(const std::vector<Grid> &hardest)
{
    const Spread spread = timeEach(hardest,
        [](const Grid &puzzle) { benchmark::DoNotOptimize(solver::rateInDetail(puzzle)); });
    return printRow("Rating to the end, " + std::to_string(hardest.size()) + " hardest puzzles",
        "median " + formatTime(spread.median) + ", worst " + formatTime(spread.worst), "2 s",
        spread.worst / (2000 * Ms), "worst ≤ 2 s", spread.worst <= 2000 * Ms);
}

bool generationRow(solver::Level level, const std::string &name, double budget)
{
    const Spread spread = timeGeneration(level);
    return printRow("generate(" + name + "), " + std::to_string(GenerationSeeds) + " seeds",
        "median " + formatTime(spread.median) + ", worst " + formatTime(spread.worst),
        formatTime(budget), spread.median / budget, "median ≤ " + formatTime(budget),
        spread.median <= budget);
}

} // namespace

int main(int argc, char **argv)
{
    const std::vector<Grid> published = readPuzzles("published_hard.txt");
    const bool unique = allUnique(generatorSet()) && allUnique(published);
    auto medians = runMedians(argc, argv);
    bool pass = unique;
    pass &= countRow(std::to_string(generatorSet().size()) + " hard generated", generatorSet());
    pass &= countRow(std::to_string(published.size()) + " published hard", published);
    const double perSecond = double(generatorSet().size()) * 1e9 / medians["BM_CountGeneratorSet"];
    pass &= printRow("countSolutions, hard generated set", formatRate(perSecond),
        "50,000 puzzles/s", perSecond / 50000, unique ? "≥ 50,000/s" : "≥ 50,000/s, NOT ALL UNIQUE",
        unique && perSecond >= 50000);
    // A fifth of the set: forcing nets make the walk to the end the slow part of the run.
    const std::vector<Grid> fifth(
        generatorSet().begin(), generatorSet().begin() + long(generatorSet().size() / 5));
    const Spread logical = timeEach(
        fifth, [](const Grid &puzzle) { benchmark::DoNotOptimize(solver::rateInDetail(puzzle)); });
    printRow("Logical solver to the end, " + std::to_string(fifth.size()) + " hard generated",
        "median " + formatTime(logical.median), formatTime(FrameNs) + " frame",
        logical.median / FrameNs, "shown only", true);
    std::vector<Grid> hardest = published;
    for (const Grid &puzzle : readPuzzles("top95.txt"))
        hardest.push_back(puzzle);
    pass &= hintRows(hardest);
    pass &= ratingRow(hardest);
    const double hint = medians["BM_Hint"];
    pass &= printRow("Hint: nextStep mid-solve", formatTime(hint), formatTime(FrameNs) + " frame",
        hint / FrameNs, "≤ 1/30 frame (0.033)", hint <= FrameNs / 30);
    pass &= generationRow(solver::Level::Easy, "Easy", 200 * Ms);
    pass &= generationRow(solver::Level::Medium, "Medium", 200 * Ms);
    pass &= generationRow(solver::Level::Hard, "Hard", 200 * Ms);
    pass &= generationRow(solver::Level::VeryHard, "Very hard", 200 * Ms);
    pass &= generationRow(solver::Level::Extreme, "Extreme", 3000 * Ms);
    return pass ? 0 : 1;
}
