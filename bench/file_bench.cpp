// LoadBoard of an 810-line file beside the budget of one 60 Hz frame, and
// SaveBoard beside the same bytes written with one write, a flush and a rename.
#include "bench_report.h"
#include "board.h"
#include "board_file.h"
#include "typical_board.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// Files live in the working directory: a real disk, where flushing costs what it costs.
const std::string LoadName = "bench-load.txt";
const std::string SaveName = "bench-save.txt";
const std::string TempName = "bench-save.tmp";

void BM_LoadBoard(benchmark::State &state)
{
    for (auto _ : state) {
        LoadBoard(LoadName);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadBoard);

void BM_SaveBoard(benchmark::State &state)
{
    for (auto _ : state)
        SaveBoard(SaveName);
}
BENCHMARK(BM_SaveBoard);

void BM_WriteFloor(benchmark::State &state)
{
    const std::string bytes = formatBoardFile(Board);
    for (auto _ : state) {
        const int fd = ::open(TempName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(TempName.c_str(), SaveName.c_str());
    }
}
BENCHMARK(BM_WriteFloor);

} // namespace

int main(int argc, char **argv)
{
    Board = typicalBoard();
    SaveBoard(LoadName);
    auto medians = runMedians(argc, argv);
    std::remove(LoadName.c_str());
    std::remove(SaveName.c_str());
    const double load = medians["BM_LoadBoard"];
    const double save = medians["BM_SaveBoard"];
    const double write = medians["BM_WriteFloor"];
    const bool first
        = printRow("LoadBoard, 810 lines", formatTime(load), formatTime(FrameNs) + " frame",
            load / FrameNs, "≤ 1/16 frame (0.063)", load <= FrameNs / 16);
    const bool second = printRow("SaveBoard, 810 lines", formatTime(save),
        formatTime(write) + " one write, flush, rename", save / write, "≤ 1.5×",
        save / write <= 1.5);
    return first && second ? 0 : 1;
}
