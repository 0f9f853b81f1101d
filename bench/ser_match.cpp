// How often the SER estimate agrees with Sudoku Explainer's own rating.
//   build-release/bench/ser_match RATED [--list]
// RATED holds one puzzle a line: its 81 characters, a blank, the rating SE
// gave it (its SE 1.2.1 technique set), anything after that ignored. The file
// is made outside the project by SE's command-line rater; the puzzles dealt
// for it come from
//   build-release/bench/ser_match --dealt N
// which prints N puzzles of each level, seeds 1 to N.
// Prints the share estimated exactly and within 0.2, against the targets
// (80% and 95%), and exits non-zero when one is missed; --list also prints
// each puzzle whose estimate is off.
#include "generator.h"
#include "ladder.h"
#include "ser_estimate.h"
#include "technique.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using solver::Grid;

struct Rated
{
    std::string text;
    double ser;
};

std::vector<Rated> readRated(const char *path)
{
    std::ifstream file(path);
    std::vector<Rated> rated;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        Rated one;
        if (fields >> one.text >> one.ser && one.text.size() == std::size_t(solver::CellCount))
            rated.push_back(one);
    }
    return rated;
}

std::vector<solver::Step> pathOf(const Grid &puzzle)
{
    Grid digits = puzzle;
    solver::Candidates marks = solver::candidatesOf(digits);
    std::vector<solver::Step> path;
    while (auto step = solver::nextStep(digits, marks, solver::Uniqueness::Known)) {
        solver::apply(*step, digits, marks);
        path.push_back(std::move(*step));
    }
    return path;
}

// Tenths, so that 7.1 and 7.1000001 count as equal.
int tenths(double rating)
{
    return int(std::lround(rating * 10.0));
}

void printDealt(int count)
{
    for (int level = 0; level <= int(solver::Level::Extreme); ++level) {
        for (int seed = 1; seed <= count; ++seed)
            std::cout << solver::textOf(solver::generate(solver::Level(level), seed)) << '\n';
    }
}

int compare(const std::vector<Rated> &rated, bool list)
{
    int exact = 0;
    int near = 0;
    std::vector<double> seconds;
    for (const Rated &one : rated) {
        const Grid puzzle = solver::gridFromText(one.text);
        const std::vector<solver::Step> path = pathOf(puzzle);
        const auto start = std::chrono::steady_clock::now();
        const double estimate = solver::serEstimate(puzzle, path);
        seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const int off = std::abs(tenths(estimate) - tenths(one.ser));
        exact += off == 0;
        near += off <= 2;
        if (list && off != 0)
            std::printf("%s SE %.1f estimate %.1f\n", one.text.c_str(), one.ser, estimate);
    }
    const double total = double(rated.size());
    const double exactShare = 100.0 * exact / total;
    const double nearShare = 100.0 * near / total;
    std::printf("| SER estimate on %zu puzzles: equal | %.1f%% | target 80%% | %s |\n",
        rated.size(), exactShare, exactShare >= 80.0 ? "pass" : "FAIL");
    std::printf("| SER estimate on %zu puzzles: within 0.2 | %.1f%% | target 95%% | %s |\n",
        rated.size(), nearShare, nearShare >= 95.0 ? "pass" : "FAIL");
    std::sort(seconds.begin(), seconds.end());
    std::printf("| SER estimate's time, from the path | median %.0f ms, worst %.0f ms | | |\n",
        1000.0 * seconds[seconds.size() / 2], 1000.0 * seconds.back());
    return exactShare >= 80.0 && nearShare >= 95.0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--dealt") == 0) {
        printDealt(std::atoi(argv[2]));
        return 0;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: ser_match RATED [--list] | ser_match --dealt N\n");
        return 2;
    }
    const std::vector<Rated> rated = readRated(argv[1]);
    if (rated.empty()) {
        std::fprintf(stderr, "ser_match: no rated puzzle in %s\n", argv[1]);
        return 2;
    }
    return compare(rated, argc > 2 && std::strcmp(argv[2], "--list") == 0);
}
