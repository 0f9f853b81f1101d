// The undo history: what 10,000 single-cell steps hold, and what recording,
// undoing and redoing one step costs beside a frame.
#include "bench_report.h"
#include "board.h"
#include "board_history.h"
#include "typical_board.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A single-cell edit as the window makes it: a digit placed, or a candidate toggled.
void editCell(TBoard &board, std::size_t n)
{
    // Cycles through every cell: the first index turns fastest, the second advances after each
    // full pass of the first.
    TCell &cell = board[n % BoardSize][n / BoardSize % BoardSize];
    // Odd n steps the value round 1..9 (9 and 0 both become 1); even n flips the candidate for
    // digit n % 9 + 1.
    if (n % 2)
        cell.Value = std::uint16_t(cell.Value % 9 + 1);
    else
        cell.Candidates[int(n % 9) + 1] ^= 1;
}

// A history full of single-cell steps, as after a long session.
BoardHistory &fullHistory(TBoard &board)
{
    // Static, so the returned reference outlives the call and every caller shares one history;
    // each call records another MaxSteps steps into it after resetting the board.
    static BoardHistory history;
    board = typicalBoard();
    for (std::size_t n = 0; n < BoardHistory::MaxSteps; ++n) {
        // The state before each edit is copied so record receives both sides of the step.
        const TBoard before = board;
        editCell(board, n);
        history.record(before, board);
    }
    return history;
}

void BM_RecordSingleCell(benchmark::State &state)
{
    TBoard board;
    BoardHistory &history = fullHistory(board);
    std::size_t n = 0;
    for (auto _ : state) {
        const TBoard before = board;
        editCell(board, n++);
        // DoNotOptimize keeps the result of record from being discarded as unused.
        benchmark::DoNotOptimize(history.record(before, board));
    }
}
BENCHMARK(BM_RecordSingleCell);

void BM_UndoRedoSingleCell(benchmark::State &state)
{
    TBoard board;
    BoardHistory &history = fullHistory(board);
    for (auto _ : state) {
        // Each undo is paired with a redo, so the history and board end each iteration where they
        // began and every iteration does the same work.
        benchmark::DoNotOptimize(history.undo(board));
        benchmark::DoNotOptimize(history.redo(board));
    }
}
BENCHMARK(BM_UndoRedoSingleCell);

void BM_RecordWholeBoard(benchmark::State &state)
{
    BoardHistory history;
    TBoard board = typicalBoard();
    const TBoard empty {};
    // Alternating clear and load makes every recorded step change the whole board, from the
    // typical board to empty and back.
    bool clear = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            clear ? history.record(board, empty) : history.record(empty, board));
        clear = !clear;
    }
}
BENCHMARK(BM_RecordWholeBoard);

// The most a single-cell step can change: all ten words of the cell.
std::size_t bytesAfterTenWordSteps()
{
    BoardHistory history;
    TBoard board {};
    for (std::size_t n = 0; n < BoardHistory::MaxSteps; ++n) {
        const TBoard before = board;
        // Every one of the cell's words is set to n + 1, a value that differs each step, so each
        // step changes all ten.
        TCell &cell = board[n % BoardSize][n / BoardSize % BoardSize];
        cell.Value = std::uint16_t(n + 1);
        for (int d = 1; d <= DigitCount; ++d)
            cell.Candidates[d] = std::uint16_t(n + 1);
        history.record(before, board);
    }
    return history.bytesUsed();
}

std::string megabytes(double bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f MB", bytes / 1e6);
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    TBoard board;
    // Measured before the benchmarks run, since BM_RecordSingleCell and BM_UndoRedoSingleCell call
    // fullHistory again and keep changing the same static history.
    const double typical = double(fullHistory(board).bytesUsed());
    const double worst = double(bytesAfterTenWordSteps());
    auto medians = runMedians(argc, argv);
    const double limit = double(BoardHistory::MaxBytes);
    bool pass = printRow("Undo history, 10,000 single-cell edits", megabytes(typical),
        megabytes(limit) + " limit", typical / limit, "≤ 4 MB", typical <= limit);
    // &= rather than && so every row is still printed after one fails.
    pass &= printRow("Undo history, 10,000 steps of ten words each", megabytes(worst),
        megabytes(limit) + " limit", worst / limit, "≤ 4 MB", worst <= limit);
    const char *const rows[][2] = {
        { "BM_RecordSingleCell", "Record a single-cell step, history full" },
        { "BM_UndoRedoSingleCell", "Undo and redo a single-cell step" },
        { "BM_RecordWholeBoard", "Record a whole-board step (clear, load)" },
    };
    for (const auto &row : rows) {
        const double time = medians[row[0]];
        // The limit works out to about 16.7 µs: FrameNs is 1e9 / 60 ≈ 16,666,667 ns, and 0.001 of
        // that is ≈ 16,667 ns.
        pass &= printRow(row[1], formatTime(time), formatTime(FrameNs) + " frame", time / FrameNs,
            "≤ 1/1000 frame (0.001)", time / FrameNs <= 0.001);
    }
    return pass ? 0 : 1;
}
