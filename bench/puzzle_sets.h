#pragma once

#include "generator.h"
#include "grid.h"
#include "ladder.h"
#include "rating.h"
#include "solution_count.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

// The puzzle sets of the solver benchmark and its timing helpers.

// A file of bench/data: a puzzle of 81 characters a line; '#' lines are notes.
inline std::vector<solver::Grid> readPuzzles(const std::string &name)
{
    std::ifstream file(std::string(SOLVER_BENCH_DATA) + "/" + name);
    std::vector<solver::Grid> puzzles;
    for (std::string line; std::getline(file, line);) {
        if (line.size() >= std::size_t(solver::CellCount) && line[0] != '#')
            puzzles.push_back(solver::gridFromText(line.substr(0, solver::CellCount)));
    }
    return puzzles;
}

inline bool allUnique(const std::vector<solver::Grid> &puzzles)
{
    return !puzzles.empty() && std::all_of(puzzles.begin(), puzzles.end(), [](const auto &p) {
        return solver::countSolutions(p) == solver::SolutionCount::One;
    });
}

struct Spread
{
    double median;
    double worst;
};

inline Spread spreadOf(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return { times[times.size() / 2], times.back() };
}

inline double nsOf(const std::function<void()> &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

// Each item's time is the median of five runs, so one preemption does not make a worst case.
inline Spread timeEach(
    const std::vector<solver::Grid> &puzzles, const std::function<void(const solver::Grid &)> &work)
{
    std::vector<double> times;
    for (const solver::Grid &puzzle : puzzles) {
        std::vector<double> runs;
        for (int run = 0; run < 5; ++run)
            runs.push_back(nsOf([&] { work(puzzle); }));
        times.push_back(spreadOf(runs).median);
    }
    return spreadOf(times);
}

constexpr int GenerationSeeds = 50; // seeds 1 to 50

inline Spread timeGeneration(solver::Level level)
{
    std::vector<double> times;
    for (int seed = 1; seed <= GenerationSeeds; ++seed)
        times.push_back(nsOf([&] { benchmark::DoNotOptimize(solver::generate(level, seed)); }));
    return spreadOf(times);
}

struct MidSolve
{
    solver::Grid digits;
    solver::Candidates marks;
};

// A Hard puzzle with half of its empty cells filled by the logical solver.
inline MidSolve midSolvePosition()
{
    MidSolve position { solver::generate(solver::Level::Hard, 1), {} };
    position.marks = solver::candidatesOf(position.digits);
    const auto emptyCount
        = [&] { return std::count(position.digits.begin(), position.digits.end(), 0); };
    const auto half = emptyCount() / 2;
    while (emptyCount() > half) {
        const auto step = solver::nextStep(position.digits, position.marks);
        if (!step)
            break;
        solver::apply(*step, position.digits, position.marks);
    }
    return position;
}

// Each position met while the logical solver walks the puzzles to their ends.
inline std::vector<MidSolve> positionsMet(const std::vector<solver::Grid> &puzzles)
{
    std::vector<MidSolve> positions;
    for (const solver::Grid &puzzle : puzzles) {
        MidSolve position { puzzle, solver::candidatesOf(puzzle) };
        while (const auto step = solver::nextStep(position.digits, position.marks)) {
            positions.push_back(position);
            solver::apply(*step, position.digits, position.marks);
        }
    }
    return positions;
}

// "81,200 puzzles/s" (the sets never reach a million a second)
inline std::string formatRate(double perSecond)
{
    const long long whole = static_cast<long long>(perSecond);
    char text[48];
    if (whole >= 1000)
        std::snprintf(text, sizeof text, "%lld,%03lld puzzles/s", whole / 1000, whole % 1000);
    else
        std::snprintf(text, sizeof text, "%lld puzzles/s", whole);
    return text;
}
