// Reading the puzzle text: a pencil-mark grid as pasted, and megabytes of
// text that is no puzzle, beside the same bytes in small texts.
#include "bench_report.h"
#include "puzzle_text.h"
#include "typical_board.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double FrameNs = 1e9 / 60;

// Text that is no puzzle but cannot be refused early: lines of blanks and
// frame characters only, with no cell in them, read character by character.
std::string frameLines(std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes)
        text += "      |        |       -+-      |  \t  |    \n";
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
    const std::string text = frameLines(4'000'000);
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(parsePuzzleText(text, &error));
}
BENCHMARK(BM_ParseHugeText);

// The same bytes in 100 texts of 40 KB: equal when the time is linear.
void BM_ParseSmallTexts(benchmark::State &state)
{
    const std::string text = frameLines(40'000);
    std::string error;
    for (auto _ : state)
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(parsePuzzleText(text, &error));
}
BENCHMARK(BM_ParseSmallTexts);

} // namespace

int main(int argc, char **argv)
{
    auto medians = runMedians(argc, argv);
    const double grid = medians["BM_ParseGrid"];
    const double huge = medians["BM_ParseHugeText"];
    const double small = medians["BM_ParseSmallTexts"];
    const bool first = printRow("parsePuzzleText, pencil-mark grid", formatTime(grid),
        formatTime(FrameNs) + " frame", grid / FrameNs, "≤ 1/1000 frame (0.001)",
        grid / FrameNs <= 0.001);
    const bool second = printRow("parsePuzzleText, 4 MB of blanks and frame lines",
        formatTime(huge), formatTime(small) + " for 100 × 40 KB", huge / small,
        "≤ 1.5× (linear time)", huge / small <= 1.5);
    return first && second ? 0 : 1;
}
