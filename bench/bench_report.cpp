/*
 * Runs the program's registered Google Benchmark functions through a reporter that prints nothing
 * and keeps each one's median, then formats results as rows of a table. runMedians adds a
 * repetitions flag before Initialize, so each benchmark produces median aggregates for the
 * collector to catch; printRow and formatTime turn those nanosecond figures into text.
 */
#include "bench_report.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// Keeps the medians of repeated runs and prints nothing.
class MedianCollector final : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.aggregate_name != "median")
                continue;
            // GetTimeUnitMultiplier gives units per second, so a median of 41.2 in microseconds
            // becomes 41.2 × 1e9 / 1e6 = 41200 ns.
            medians[run.run_name.function_name]
                = run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    std::map<std::string, double> medians;
};

} // namespace

std::map<std::string, double> runMedians(int argc, char **argv)
{
    std::vector<char *> args(argv, argv + argc);
    // A writable array, since Initialize takes non-const char pointers.
    char repetitions[] = "--benchmark_repetitions=9";
    args.push_back(repetitions);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    return collector.medians;
}

bool printRow(const std::string &operation, const std::string &figure, const std::string &floor,
    double ratio, const std::string &target, bool pass)
{
    std::printf("| %s | %s | %s | %.3f | %s | %s |\n", operation.c_str(), figure.c_str(),
        floor.c_str(), ratio, target.c_str(), pass ? "pass" : "FAIL");
    // Flushed so each row appears at once even when output is piped.
    std::fflush(stdout);
    return pass;
}

std::string formatTime(double nanoseconds)
{
    char text[32];
    if (nanoseconds < 1e3)
        std::snprintf(text, sizeof text, "%.0f ns", nanoseconds);
    else if (nanoseconds < 1e6)
        std::snprintf(text, sizeof text, "%.1f \u00b5s", nanoseconds / 1e3);
    else
        std::snprintf(text, sizeof text, "%.2f ms", nanoseconds / 1e6);
    return text;
}
