// Reading the puzzle text: a pencil-mark grid as pasted, and megabytes of
// text that is no puzzle, beside one plain pass over the same bytes.
#include "bench_report.h"
#include "puzzle_text.h"
#include "typical_board.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

constexpr double FrameNs = 1e9 / 60;

// Four megabytes of rows that look like a grid but never end: the case that
// cannot stop early, since every row is still a possible pencil-mark row.
const std::string &hugeText()
{
    static const std::string text = [] {
        std::string rows;
        while (rows.size() < 4'000'000)
            rows += "# no puzzle here, only a comment line of some length\n";
        return rows;
    }();
    return text;
}

void BM_ParseGrid(benchmark::State &state)
{
    const std::string grid = formatPencilMarkGrid(typicalBoard());
    for (auto _ : state)
        benchmark::DoNotOptimize(parsePuzzleText(grid, nullptr));
}
BENCHMARK(BM_ParseGrid);

void BM_ParseHugeText(benchmark::State &state)
{
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(parsePuzzleText(hugeText(), &error));
}
BENCHMARK(BM_ParseHugeText);

void BM_CountLineEnds(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(std::count(hugeText().begin(), hugeText().end(), '\n'));
}
BENCHMARK(BM_CountLineEnds);

} // namespace

int main(int argc, char **argv)
{
    auto medians = runMedians(argc, argv);
    const double grid = medians["BM_ParseGrid"];
    const double huge = medians["BM_ParseHugeText"];
    const double pass = medians["BM_CountLineEnds"];
    const bool first = printRow("parsePuzzleText, pencil-mark grid", formatTime(grid),
        formatTime(FrameNs) + " frame", grid / FrameNs, "≤ 1/1000 frame (0.001)",
        grid / FrameNs <= 0.001);
    const bool second = printRow("parsePuzzleText, 4 MB of comment lines", formatTime(huge),
        formatTime(pass) + " counting its line ends", huge / pass, "≤ 10×", huge / pass <= 10);
    return first && second ? 0 : 1;
}
