// The engine's speed: the solution count on published and generated puzzle
// sets beside tdoku's when it is at hand, a hint, the logical solver and the
// generator, each beside the budget it must meet.
#include "bench_report.h"
#include "generator.h"
#include "ladder.h"
#include "puzzle_sets.h"
#include "rating.h"
#include "side_by_side.h"
#include "solution_count.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using solver::Grid;

constexpr double Ms = 1e6;
constexpr double PeerRatio = 1.5; // at most this many times the peer's time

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

struct PuzzleSet
{
    const char *file;
    const char *name;
    bool published; // then no puzzle may take over 1 ms
};

const PuzzleSet PuzzleSets[] = {
    { "tdoku_test_unique.txt", "18 hard puzzles with one solution (tdoku's test set)", true },
    { "magictour_top1465.txt", "1,465 hard puzzles (magictour's top 1465)", true },
    { "forum_hardest_1106.txt", "375 hardest known puzzles (the forum's list of 2011)", true },
    { "seventeen_givens.txt", "49,158 known puzzles with 17 givens", true },
    { "published_hard.txt", "11 published hard puzzles", true },
    { "hard_generated.txt", "1,000 minimal puzzles from our generator, hardest first", false },
};

std::string spreadText(const Spread &spread)
{
    return "median " + formatTime(spread.median) + ", worst " + formatTime(spread.worst);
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

// Beside tdoku: at most 1.5 times its median and its worst; on its own: worst ≤ 1 ms.
bool countRow(const PuzzleSet &set, bool &unique)
{
    const std::vector<Grid> puzzles = readPuzzles(set.file);
    unique &= allUnique(puzzles);
    const SideBySide times = timeSideBySide(puzzles);
    const bool inMs = !set.published || times.ours.worst <= Ms;
    const std::string limit = set.published ? ", worst ≤ 1 ms" : "";
    if (!peerAtHand()) {
        return printRow("countSolutions, " + std::string(set.name), spreadText(times.ours),
            "1 ms (tdoku not at hand)", times.ours.worst / Ms, "worst ≤ 1 ms", inMs);
    }
    const double ratio
        = std::max(times.ours.median / times.peer.median, times.ours.worst / times.peer.worst);
    return printRow("countSolutions, " + std::string(set.name), spreadText(times.ours),
        "tdoku " + spreadText(times.peer), ratio,
        std::string(times.agree ? "" : "COUNTS DIFFER, ") + "≤ 1.5× tdoku, median and worst"
            + limit,
        times.agree && ratio <= PeerRatio && inMs);
}

struct LevelTarget
{
    solver::Level level;
    const char *name;
    double medianBefore; // on this machine, with the search the bit boards replaced
    double median; // the median's budget
    double worst; // 0: none
};

// Every level's median at least halved; Hard, which the generator meets least, also bounded.
// Very hard is rated by the chains and sets, which take nine tenths of its time: the
// search cannot halve it, and its budget is what a person waits for a new puzzle.
const LevelTarget LevelTargets[] = {
    { solver::Level::Easy, "Easy", 2.06 * Ms, 2.06 * Ms / 2, 0 },
    { solver::Level::Medium, "Medium", 5.54 * Ms, 5.54 * Ms / 2, 0 },
    { solver::Level::Hard, "Hard", 159 * Ms, 50 * Ms, 500 * Ms },
    { solver::Level::VeryHard, "Very hard", 2.60 * Ms, 200 * Ms, 0 },
};

bool generationRow(const LevelTarget &target)
{
    const Spread spread = timeGeneration(target.level);
    const bool inWorst = target.worst == 0 || spread.worst <= target.worst;
    return printRow(
        "generate(" + std::string(target.name) + "), " + std::to_string(GenerationSeeds) + " seeds",
        spreadText(spread), "median " + formatTime(target.medianBefore) + " before",
        spread.median / target.medianBefore,
        "median ≤ " + formatTime(target.median)
            + (target.worst > 0 ? ", worst ≤ " + formatTime(target.worst) : ""),
        spread.median <= target.median && inWorst);
}

// Extreme needs forcing chains, which the hints write out at length: what a
// person waits for at most, with the busy cursor on.
bool extremeGenerationRow()
{
    const Spread spread = timeGeneration(solver::Level::Extreme);
    const double budget = 3000 * Ms;
    return printRow("generate(Extreme), " + std::to_string(GenerationSeeds) + " seeds",
        spreadText(spread), "3 s wait", spread.median / budget, "median ≤ 3 s",
        spread.median <= budget);
}

} // namespace

int main(int argc, char **argv)
{
    auto medians = runMedians(argc, argv);
    bool unique = allUnique(generatorSet());
    bool pass = true;
    for (const PuzzleSet &set : PuzzleSets)
        pass &= countRow(set, unique);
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
    std::vector<Grid> hardest = readPuzzles("published_hard.txt");
    for (const Grid &puzzle : readPuzzles("top95.txt"))
        hardest.push_back(puzzle);
    pass &= hintRows(hardest);
    pass &= ratingRow(hardest);
    const double hint = medians["BM_Hint"];
    pass &= printRow("Hint: nextStep mid-solve", formatTime(hint), formatTime(FrameNs) + " frame",
        hint / FrameNs, "≤ 1/30 frame (0.033)", hint <= FrameNs / 30);
    for (const LevelTarget &target : LevelTargets)
        pass &= generationRow(target);
    pass &= extremeGenerationRow();
    return pass ? 0 : 1;
}
