// The solution path's window: the whole path from a puzzle to its end, its
// lines and its summary, on the published hardest lists, against what a
// person waits for once the window is open.
#include "bench_report.h"
#include "explanation.h"
#include "puzzle_sets.h"
#include "solution_path.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace {

using solver::Grid;

constexpr double Ms = 1e6;

// What the window works out beside the interface for a puzzle just pasted.
void workOutPath(const Grid &puzzle)
{
    const std::atomic<bool> never = false;
    const auto summed = solver::summedPath(
        puzzle, solver::candidatesOf(puzzle), solver::Uniqueness::Known, never);
    benchmark::DoNotOptimize(summed->summary);
    for (const solver::Step &step : summed->path.steps)
        benchmark::DoNotOptimize(solver::pathLine(step));
}

// Each puzzle timed once, and the slowest again as the median of five runs, so
// that one preemption does not make a worst case.
Spread timePaths(const std::vector<Grid> &puzzles)
{
    constexpr std::size_t Retimed = 10;
    std::vector<double> times;
    for (const Grid &puzzle : puzzles)
        times.push_back(nsOf([&] { workOutPath(puzzle); }));
    std::vector<std::size_t> slowest(puzzles.size());
    for (std::size_t i = 0; i < slowest.size(); ++i)
        slowest[i] = i;
    std::sort(slowest.begin(), slowest.end(), [&](auto a, auto b) { return times[a] > times[b]; });
    slowest.resize(std::min(Retimed, slowest.size()));
    for (const std::size_t i : slowest)
        times[i] = timeEach({ puzzles[i] }, workOutPath).median;
    return spreadOf(times);
}

// The hardest lists of the hint's and the rating's rows, magictour's and the forum's.
struct HardestLists
{
    std::vector<const char *> files;
    const char *name;
};

const HardestLists Lists[] = {
    { { "published_hard.txt", "top95.txt" }, "106 hardest puzzles (11 published hard, top95)" },
    { { "magictour_top1465.txt" }, "1,465 hard puzzles (magictour's top 1465)" },
    { { "forum_hardest_1106.txt" }, "375 hardest known puzzles (the forum's list of 2011)" },
};

bool pathRows(const HardestLists &lists)
{
    std::vector<Grid> puzzles;
    for (const char *file : lists.files)
        for (const Grid &puzzle : readPuzzles(file))
            puzzles.push_back(puzzle);
    const Spread spread = timePaths(puzzles);
    const std::string of = std::string("Solution path and its summary, ") + lists.name;
    return printRow(of + ", median", formatTime(spread.median), "100 ms",
               spread.median / (100 * Ms), "median ≤ 100 ms", spread.median <= 100 * Ms)
        & printRow(of + ", worst", formatTime(spread.worst), "1 s", spread.worst / (1000 * Ms),
            "worst ≤ 1 s", spread.worst <= 1000 * Ms);
}

} // namespace

int main()
{
    bool pass = true;
    for (const HardestLists &lists : Lists)
        pass &= pathRows(lists);
    return pass ? 0 : 1;
}
