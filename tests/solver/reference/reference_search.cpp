/*
 * Counts solutions up to a limit by depth-first search. Each node propagates its own copy of the
 * SearchState and returns on a contradiction or a full grid; otherwise it tries the candidates of
 * the cell cellToBranchOn picks, one at a time. Search keeps the count, the first solution and a
 * node budget across the recursion. search builds the starting state from the grid, and the public
 * functions map its result to a SolutionCount.
 */
#include "reference/reference_search.h"

#include "reference/propagation.h"
#include "search/random.h"
#include "techniques/units.h"

#include <array>
#include <limits>
#include <utility>

namespace reference {
namespace {

    using namespace solver;

    // The empty cell with the fewest candidates; of those, the one with the most
    // empty cells in its groups, whose choice settles the most.
    int cellToBranchOn(const SearchState &state)
    {
        std::array<int, UnitCount> empties {};
        for (int unit = 0; unit < UnitCount; ++unit)
            empties[unit] = DigitCount - digitCount(state.placedInUnit[unit]);
        int best = -1, bestCount = DigitCount + 1, bestEmpties = -1;
        for (int cell = 0; cell < CellCount; ++cell) {
            const auto &units = Units.ofCell[cell];
            const int count = digitCount(state.candidates[cell]);
            const int around = empties[units[0]] + empties[units[1]] + empties[units[2]];
            // A filled cell has 0 candidates and would always win, hence the test on digits; on a
            // full tie the earlier cell stays. For two cells of 2 candidates, one with 5+6+4
            // empties around it and one with 3+3+3, the first is taken.
            if (state.digits[cell] == 0
                && (count < bestCount || (count == bestCount && around > bestEmpties))) {
                best = cell;
                bestCount = count;
                bestEmpties = around;
            }
        }
        return best;
    }

    class Search
    {
    public:
        Search(int limit, Random *random, long nodes)
            : limit_(limit)
            , random_(random)
            , nodesLeft_(nodes)
        { }

        void run(SearchState state, SingleStack &singles)
        {
            // Each call costs one node: with a budget of N, call N+1 leaves nodesLeft_ at -1 and
            // returns, which gaveUp then reports.
            if (nodesLeft_-- <= 0)
                return;
            if (!propagate(state, singles))
                return;
            if (state.filled == CellCount) {
                // Only the first solution is kept; later ones only raise the count.
                if (found_++ == 0)
                    first_ = state.digits;
                return;
            }
            const int cell = cellToBranchOn(state);
            for (int digit : branchDigits(state.candidates[cell])) {
                if (digit == 0)
                    break;
                SearchState next = state;
                // Every level shares one stack, so it is emptied before each guess; the branch
                // then starts with only the singles its own placement pushes.
                singles.size = 0;
                if (place(next, singles, cell, digit))
                    run(next, singles);
                if (found_ >= limit_ || nodesLeft_ < 0)
                    return;
            }
        }

        int found() const { return found_; }
        const Grid &first() const { return first_; }
        bool gaveUp() const { return nodesLeft_ < 0; }

    private:
        // The digits to try, lowest first, or shuffled when drawing at random.
        std::array<int, DigitCount> branchDigits(DigitSet marks)
        {
            std::array<int, DigitCount> digits {};
            int count = 0;
            for (; marks != 0; marks &= marks - 1)
                digits[count++] = firstDigit(marks);
            // Only the first count entries are shuffled, so the zero padding that ends run's loop
            // stays at the end.
            for (int i = count - 1; random_ != nullptr && i > 0; --i)
                std::swap(digits[i], digits[random_->below(i + 1)]);
            return digits;
        }

        int limit_;
        Random *random_;
        long nodesLeft_;
        int found_ = 0;
        Grid first_ {};
    };

    // The number of solutions up to limit, or -1 when the search gave up.
    int search(const Grid &grid, int limit, Random *random, Grid *solution, long nodes)
    {
        SearchState state;
        state.candidates.fill(AllDigits);
        state.digits.fill(0);
        SingleStack singles;
        for (int cell = 0; cell < CellCount; ++cell) {
            const int digit = grid[cell];
            // Digits outside 1..9 count as empty cells. A given that clashes with an earlier one
            // means there is no solution.
            if (digit >= 1 && digit <= DigitCount && !place(state, singles, cell, digit))
                return 0;
        }
        Search searcher(limit, random, nodes);
        searcher.run(state, singles);
        // Once limit solutions are found, the count stands even if the budget ran out.
        if (searcher.gaveUp() && searcher.found() < limit)
            return -1;
        if (solution != nullptr && searcher.found() > 0)
            *solution = searcher.first();
        return searcher.found();
    }

} // namespace

std::optional<solver::SolutionCount> searchSolutionsWithin(
    const solver::Grid &grid, long nodes, solver::Grid *solution)
{
    // A limit of 2 is enough to tell none, one and many apart. Without random the digits go lowest
    // first, so the same solution is reported each time.
    switch (search(grid, 2, nullptr, solution, nodes)) {
    case -1:
        return std::nullopt;
    case 0:
        return solver::SolutionCount::None;
    case 1:
        return solver::SolutionCount::One;
    default:
        return solver::SolutionCount::Many;
    }
}

solver::SolutionCount searchSolutions(const solver::Grid &grid, solver::Grid *solution)
{
    // With the largest long as the budget the search is taken not to give up, so the optional is
    // read directly.
    return *searchSolutionsWithin(grid, std::numeric_limits<long>::max(), solution);
}

} // namespace reference
