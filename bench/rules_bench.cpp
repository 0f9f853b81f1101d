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

namespace {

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

bool sameCandidates()
{
    Board = typicalBoard();
    ComputeCandidates();
    const TBoard shipped = Board;
    Board = typicalBoard();
    literalComputeCandidates();
    return std::memcmp(&shipped, &Board, sizeof Board) == 0;
}

bool sameConflicts()
{
    Board = typicalBoard();
    return CountConflicts() == literalCountConflicts();
}

} // namespace

int main(int argc, char **argv)
{
    const bool sameCandidates = sameCandidates();
    const bool sameConflicts = sameConflicts();
    auto medians = runMedians(argc, argv);
    const double candidates = medians["BM_ComputeCandidates"];
    const double literalCandidates = medians["BM_LiteralComputeCandidates"];
    const double conflicts = medians["BM_CountConflicts"];
    const double literalConflicts = medians["BM_LiteralCountConflicts"];
    const bool first = printRow("ComputeCandidates, half-filled board", formatTime(candidates),
        formatTime(literalCandidates) + " literal scans", literalCandidates / candidates,
        std::string("≥ 5× faster") + (sameCandidates ? ", same result" : ", RESULT DIFFERS"),
        sameCandidates && literalCandidates / candidates >= 5);
    const bool second = printRow("CountConflicts, half-filled board", formatTime(conflicts),
        formatTime(literalConflicts) + " literal tallies", literalConflicts / conflicts,
        std::string("≥ 3× faster") + (sameConflicts ? ", same result" : ", RESULT DIFFERS"),
        sameConflicts && literalConflicts / conflicts >= 3);
    return first && second ? 0 : 1;
}
