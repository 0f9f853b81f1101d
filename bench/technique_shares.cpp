// Prints the README's table of the hints' techniques: on each puzzle set, every
// puzzle solved by Hint alone from the candidates its digits allow, each
// step checked against the only solution, and the share of the steps each
// technique gave.
//   build-release/bench/technique_shares
#include "generator.h"
#include "ladder.h"
#include "puzzle_sets.h"
#include "solution_count.h"
#include "technique.h"

#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using solver::Grid;
using solver::Technique;

// One column of the table. steps holds each technique's count, indexed by its enum value, and
// allSteps is their sum. solved counts the puzzles walked to their solution, and unsound counts
// the puzzles with at least one wrong step.
struct Walks
{
    std::string name;
    std::vector<Grid> puzzles;
    std::array<long, solver::TechniqueCount> steps {};
    long allSteps = 0;
    int solved = 0;
    int unsound = 0;
};

// A step is sound when any placement it makes matches the solution and none of its eliminations
// removes the solution's digit from that cell.
bool sound(const solver::Step &step, const Grid &solution)
{
    if (step.placement && step.placement->digit != solution[step.placement->cell])
        return false;
    for (const solver::Elimination &gone : step.eliminations) {
        if (gone.digit == solution[gone.cell])
            return false;
    }
    return true;
}

void walk(const Grid &puzzle, Walks &walks)
{
    Grid solution {};
    // Puzzles with no solution or several solutions are skipped. They add no steps and count as
    // neither solved nor unsound, but they stay in the "of" total.
    if (solver::countSolutions(puzzle, &solution) != solver::SolutionCount::One)
        return;
    Grid digits = puzzle;
    solver::Candidates marks = solver::candidatesOf(digits);
    bool allSound = true;
    // Steps after an unsound one are still tallied. The walk ends when nextStep finds nothing,
    // which can leave the grid unfinished.
    while (const auto step = solver::nextStep(digits, marks, solver::Uniqueness::Known)) {
        ++walks.steps[int(step->technique)];
        ++walks.allSteps;
        allSound &= sound(*step, solution);
        solver::apply(*step, digits, marks);
    }
    // A stalled walk is not counted as solved, but its steps still count toward the shares.
    walks.solved += digits == solution;
    walks.unsound += !allSound;
}

// Seeds run from 1 to count, which matches the seed ranges named in the column headers.
std::vector<Grid> generated(int count, const std::function<Grid(std::uint64_t)> &make)
{
    std::vector<Grid> puzzles;
    for (int seed = 1; seed <= count; ++seed)
        puzzles.push_back(make(std::uint64_t(seed)));
    return puzzles;
}

// Returns "–" for no steps and "< 0.01%" below a hundredth of a percent. Below 0.1% it prints two
// decimals, otherwise one. For example, 3 of 4000 steps is 0.075, printed as "0.08%".
std::string share(long part, long whole)
{
    if (part == 0)
        return "–";
    const double percent = 100.0 * double(part) / double(whole);
    if (percent < 0.01)
        return "< 0.01%";
    char text[16];
    // 16 bytes is enough, since the longest text, "100.0%", needs 7 with its terminator.
    std::snprintf(text, sizeof text, percent < 0.1 ? "%.2f%%" : "%.1f%%", percent);
    return text;
}

void printRow(const std::string &head, const std::vector<std::string> &cells)
{
    std::printf("| %s |", head.c_str());
    for (const std::string &cell : cells)
        std::printf(" %s |", cell.c_str());
    std::printf("\n");
}

} // namespace

int main()
{
    std::vector<Walks> sets;
    sets.push_back({ "generator's minimal puzzles, seeds 1–1000",
        generated(1000, [](std::uint64_t seed) { return solver::generateMinimal(seed); }) });
    sets.push_back({ "dealt as Very hard, seeds 1–200", generated(200, [](std::uint64_t seed) {
                        return solver::generate(solver::Level::VeryHard, seed);
                    }) });
    sets.push_back({ "magictour's top 1465", readPuzzles("magictour_top1465.txt") });
    sets.push_back({ "top95", readPuzzles("top95.txt") });
    sets.push_back({ "the forum's hardest (2011)", readPuzzles("forum_hardest_1106.txt") });
    sets.push_back({ "11 famous hard puzzles", readPuzzles("published_hard.txt") });

    std::vector<std::string> cells;
    // Every set is walked before any row is printed, because each row reads totals from all the
    // sets.
    for (Walks &walks : sets) {
        for (const Grid &puzzle : walks.puzzles)
            walk(puzzle, walks);
        cells.push_back(walks.name);
    }
    printRow("Share of the steps", cells);
    // The dashed row under the header row makes the output a Markdown table.
    printRow("---", std::vector<std::string>(sets.size(), "---"));
    cells.clear();
    for (const Walks &walks : sets)
        cells.push_back(
            std::to_string(walks.solved) + " of " + std::to_string(walks.puzzles.size()));
    printRow("solved by Hint alone to the end", cells);
    cells.clear();
    for (const Walks &walks : sets)
        cells.push_back(std::to_string(walks.unsound));
    printRow("puzzles with an unsound step", cells);
    for (int technique = 0; technique < solver::TechniqueCount; ++technique) {
        cells.clear();
        for (const Walks &walks : sets)
            cells.push_back(share(walks.steps[technique], walks.allSteps));
        // There is one row per technique in enum order, including techniques no set used, whose
        // cells all print as dashes.
        printRow(solver::techniqueName(Technique(technique)), cells);
    }
    return 0;
}
