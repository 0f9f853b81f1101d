// Paste and copy without the drawing: each format read as a paste reads it,
// and the three texts a copy writes; and megabytes of text that is no
// puzzle, beside the same bytes in small texts.
#include "bench_report.h"
#include "board_file.h"
#include "puzzle_text.h"
#include "typical_board.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Text that is no puzzle but cannot be refused early: lines of blanks and
// frame characters only, with no cell in them, read character by character.
std::string frameLines(std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes)
        text += "      |        |       -+-      |  \t  |    \n";
    return text;
}

void BM_ParseLine(benchmark::State &state)
{
    const std::string line = formatPuzzleLine(typicalBoard());
    for (auto _ : state)
        benchmark::DoNotOptimize(parsePuzzleText(line, nullptr));
}
BENCHMARK(BM_ParseLine);

void BM_ParseBoardFileText(benchmark::State &state)
{
    const std::string text = formatBoardFile(typicalBoard());
    for (auto _ : state)
        benchmark::DoNotOptimize(readBoardText(text));
}
BENCHMARK(BM_ParseBoardFileText);

void BM_Copy(benchmark::State &state)
{
    const TBoard board = typicalBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatPuzzleLine(board));
        benchmark::DoNotOptimize(formatPencilMarkGrid(board));
        benchmark::DoNotOptimize(formatBoardFile(board));
    }
}
BENCHMARK(BM_Copy);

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
    const double huge = medians["BM_ParseHugeText"];
    const double small = medians["BM_ParseSmallTexts"];
    bool pass = true;
    for (const auto &[name, operation] : { std::pair { "BM_ParseLine", "Paste, 81-digit line" },
             std::pair { "BM_ParseGrid", "Paste, pencil-mark grid" },
             std::pair { "BM_ParseBoardFileText", "Paste, board file text" },
             std::pair { "BM_Copy", "Copy, all three texts" } }) {
        const double figure = medians[name];
        pass &= printRow(operation, formatTime(figure), formatTime(FrameNs) + " frame",
            figure / FrameNs, "≤ 1/16 frame (0.063)", figure <= FrameNs / 16);
    }
    pass &= printRow("Paste, 4 MB of blanks and frame lines", formatTime(huge),
        formatTime(small) + " for 100 × 40 KB", huge / small, "≤ 1.5× (linear time)",
        huge / small <= 1.5);
    return pass ? 0 : 1;
}
