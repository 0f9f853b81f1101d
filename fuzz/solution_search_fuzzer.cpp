// Feeds grids made from arbitrary bytes to the bit-board solution search and
// to the search it replaced: both must give the same count, the same only
// solution, and with more than one a first solution that completes the grid.
// The old search can take seconds to prove that a sparse grid has no solution,
// so it gives up after a bounded number of positions; the new one must answer
// every grid within the fuzzer's time limit.
#include "reference/brute_force.h"
#include "reference/reference_search.h"
#include "solution_count.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr long ReferenceNodes = 10000; // about a tenth of a second, instrumented

[[noreturn]] void fail(const char *what, const solver::Grid &grid)
{
    std::fprintf(stderr, "oracle: %s\n%s\n", what, solver::textOf(grid).c_str());
    std::abort();
}

// Two bytes a digit: the cell, then the digit (0 empties the cell again), so
// that short inputs make sparse grids and repeated digits stay possible.
solver::Grid gridOf(const std::uint8_t *data, std::size_t size)
{
    solver::Grid grid {};
    for (std::size_t i = 0; i + 1 < size; i += 2)
        grid[data[i] % solver::CellCount] = std::uint8_t(data[i + 1] % 10);
    return grid;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const solver::Grid grid = gridOf(data, size);
    solver::Grid found {}, expected {};
    const solver::SolutionCount count = solver::countSolutions(grid, &found);
    const std::optional<solver::SolutionCount> reference
        = reference::searchSolutionsWithin(grid, ReferenceNodes, &expected);
    if (reference && count != *reference)
        fail("the searches count differently", grid);
    if (reference && count == solver::SolutionCount::One && found != expected)
        fail("another only solution", grid);
    if (count != solver::SolutionCount::None && !reference::completes(found, grid))
        fail("a solution that does not complete the grid", grid);
    return 0;
}
