// Every step available in a position, on every position met solving the
// hardest lists, each timed once: the worst is what a person waits for when
// opening the list of every step.
#include "bench_report.h"
#include "every_step.h"
#include "puzzle_sets.h"

#include <cstdio>

namespace {

using solver::Grid;

constexpr double Ms = 1e6;

bool everyStepRows(const std::vector<Grid> &hardest)
{
    std::vector<double> times;
    std::size_t steps = 0, cut = 0;
    for (const MidSolve &position : positionsMet(hardest)) {
        solver::EveryStep list;
        times.push_back(nsOf([&] {
            list = solver::everyStep(position.digits, position.marks, solver::Uniqueness::Known);
        }));
        steps += list.steps.size();
        cut += list.forcingCut;
    }
    const Spread spread = spreadOf(times);
    const std::string positions = std::to_string(times.size()) + " positions of the hardest lists";
    printRow("Every step: steps listed over " + positions,
        std::to_string(steps) + " (forcing cut on " + std::to_string(cut) + ")", "", 0,
        "shown only", true);
    printRow("Every step: median over " + positions, formatTime(spread.median), "200 ms",
        spread.median / (200 * Ms), "shown only", true);
    return printRow("Every step: worst over " + positions, formatTime(spread.worst), "200 ms",
        spread.worst / (200 * Ms), "worst ≤ 200 ms", spread.worst <= 200 * Ms);
}

} // namespace

int main()
{
    std::vector<Grid> hardest = readPuzzles("published_hard.txt");
    for (const Grid &puzzle : readPuzzles("top95.txt"))
        hardest.push_back(puzzle);
    bool pass = everyStepRows(hardest);
    return pass ? 0 : 1;
}
