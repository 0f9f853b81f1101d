#pragma once

#include <map>
#include <string>

// One 60 Hz frame, the budget a user perceives, in nanoseconds.
constexpr double FrameNs = 1e9 / 60;

// Runs the benchmarks registered in this program, each repeated, and gives
// every one's median wall time per iteration, in nanoseconds, by name.
std::map<std::string, double> runMedians(int argc, char **argv);

// Prints one line of the results table: operation, figure, floor, ratio,
// target, pass or fail. Returns pass.
bool printRow(const std::string &operation, const std::string &figure, const std::string &floor,
    double ratio, const std::string &target, bool pass);

// A time in the unit that suits it: "812 ns", "41.2 µs", "1.93 ms".
std::string formatTime(double nanoseconds);
