// Feeds grids made from arbitrary bytes to the bit-board solution search and
// to the search it replaced: both must give the same count, the same only
// solution, and with more than one a first solution that completes the grid.
#include "brute_force.h"
#include "reference_search.h"
#include "solution_count.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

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
    const solver::SolutionCount reference = reference::searchSolutions(grid, &expected);
    if (count != reference)
        fail("the searches count differently", grid);
    if (count == solver::SolutionCount::One && found != expected)
        fail("another only solution", grid);
    if (count != solver::SolutionCount::None && !reference::completes(found, grid))
        fail("a solution that does not complete the grid", grid);
    return 0;
}
