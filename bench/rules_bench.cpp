// The candidate computation and the conflict count beside the rules'
// literal scans, on a typical half-filled board.
#include "bench_report.h"
#include "board.h"
#include "candidates.h"
#include "conflicts.h"
#include "literal_rules.h"
#include "typical_board.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Each benchmark loads the typical board into the global Board once and then reruns on it.
// ClobberMemory makes each pass's writes to Board count, so the loop cannot be folded away.
void BM_ComputeCandidates(benchmark::State &state)
{
    Board = typicalBoard();
    for (auto _ : state) {
        ComputeCandidates();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ComputeCandidates);

void BM_LiteralComputeCandidates(benchmark::State &state)
{
    Board = typicalBoard();
    for (auto _ : state) {
        literalComputeCandidates();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LiteralComputeCandidates);

void BM_CountConflicts(benchmark::State &state)
{
    Board = typicalBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountConflicts());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CountConflicts);

void BM_LiteralCountConflicts(benchmark::State &state)
{
    Board = typicalBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(literalCountConflicts());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LiteralCountConflicts);

// The boards both versions are compared on: the typical one, an empty one,
// a solved one, one digit everywhere, and random boards with repeats.
std::vector<TBoard> testedBoards()
{
    // TBoard {} is the empty board.
    std::vector<TBoard> boards { typicalBoard(), TBoard {} };
    TBoard solved = typicalBoard();
    // Only Value is set; the other fields stay as typicalBoard left them. Cell [col][row] gets
    // (row * BoxSize + row / BoxSize + col) % DigitCount + 1. With 3 and 9, row 1 and column 0
    // give 4, and row 3 and column 0 give 2.
    for (int col = 0; col < BoardSize; ++col)
        for (int row = 0; row < BoardSize; ++row)
            solved[col][row].Value
                = std::uint16_t((row * BoxSize + row / BoxSize + col) % DigitCount + 1);
    boards.push_back(solved);
    TBoard sevens {};
    for (auto &column : sevens)
        for (TCell &cell : column)
            cell.Value = 7;
    boards.push_back(sevens);
    // A fixed seed and a linear congruential step give the same thousand boards on every run. Bit
    // 16 decides whether a cell is drawn at all, and a drawn value (seed >> 20) % 10 can still be
    // 0, so repeats within a unit occur freely.
    std::uint32_t seed = 2026;
    for (int i = 0; i < 1000; ++i) {
        TBoard board {};
        for (auto &column : board)
            for (TCell &cell : column) {
                seed = seed * 1103515245u + 12345u;
                cell.Value = std::uint16_t((seed >> 16 & 1) ? (seed >> 20) % 10 : 0);
            }
        boards.push_back(board);
    }
    return boards;
}

// Each board is copied into the global Board before every call, because ComputeCandidates and its
// literal version both write into Board. The candidate results are compared as whole boards, byte
// for byte.
void sameResults(const std::vector<TBoard> &boards, bool &sameCandidates, bool &sameConflicts)
{
    sameCandidates = sameConflicts = true;
    for (const TBoard &board : boards) {
        Board = board;
        ComputeCandidates();
        const TBoard shipped = Board;
        Board = board;
        literalComputeCandidates();
        sameCandidates = sameCandidates && std::memcmp(&shipped, &Board, sizeof Board) == 0;
        Board = board;
        // Board is reset first because the literal candidate pass has just changed it.
        sameConflicts = sameConflicts && CountConflicts() == literalCountConflicts();
    }
}

// Both run the same few hundred nanoseconds of work; medians of nine runs
// still differ by a few per cent from run to run.
constexpr double NoSlower = 0.95;

} // namespace

int main(int argc, char **argv)
{
    const std::vector<TBoard> boards = testedBoards();
    bool sameCandidates = false;
    bool sameConflicts = false;
    // The results are checked before timing. Board is left holding the last random board, but each
    // benchmark loads its own board again.
    sameResults(boards, sameCandidates, sameConflicts);
    auto medians = runMedians(argc, argv);
    const double candidates = medians["BM_ComputeCandidates"];
    const double literalCandidates = medians["BM_LiteralComputeCandidates"];
    const double conflicts = medians["BM_CountConflicts"];
    const double literalConflicts = medians["BM_LiteralCountConflicts"];
    const std::string same = ", same result on " + std::to_string(boards.size()) + " boards";
    // The row passes when literal time over shipped time is at least 0.95, so the shipped version
    // may be up to about 5% slower to allow for noise. For example, 200 ns against 195 ns gives
    // 0.975, which passes.
    const bool first = printRow("ComputeCandidates, half-filled board", formatTime(candidates),
        formatTime(literalCandidates) + " literal scans", literalCandidates / candidates,
        "no slower" + (sameCandidates ? same : ", RESULT DIFFERS"),
        sameCandidates && literalCandidates / candidates >= NoSlower);
    const bool second = printRow("CountConflicts, half-filled board", formatTime(conflicts),
        formatTime(literalConflicts) + " literal tallies", literalConflicts / conflicts,
        "no slower" + (sameConflicts ? same : ", RESULT DIFFERS"),
        sameConflicts && literalConflicts / conflicts >= NoSlower);
    // Both rows are computed into their own constants before being combined, so neither row's
    // printing is skipped.
    return first && second ? 0 : 1;
}
