#include "random.h"
#include "solution_count.h"
#include "units.h"

#include <array>
#include <utility>

namespace solver {
namespace {

    struct SearchState
    {
        Candidates candidates; // 0 for a filled cell
        Grid digits;
        int filled = 0;
    };

    // Cells that have just become naked singles, waiting to be placed.
    struct SingleStack
    {
        std::array<std::uint8_t, CellCount> cells;
        int size = 0;
    };

    // Places the digit and strikes it from the peers; false on a contradiction.
    bool place(SearchState &state, SingleStack &singles, int cell, int digit)
    {
        const DigitSet bit = digitBit(digit);
        if (!(state.candidates[cell] & bit))
            return false;
        state.digits[cell] = std::uint8_t(digit);
        state.candidates[cell] = 0;
        ++state.filled;
        for (int peer : Units.peers[cell]) {
            DigitSet &marks = state.candidates[peer];
            if (!(marks & bit))
                continue;
            marks &= ~bit;
            if (marks == 0)
                return false;
            if ((marks & (marks - 1)) == 0)
                singles.cells[singles.size++] = std::uint8_t(peer);
        }
        return true;
    }

    bool placeSingles(SearchState &state, SingleStack &singles)
    {
        while (singles.size > 0) {
            const int cell = singles.cells[--singles.size];
            if (state.digits[cell] == 0
                && !place(state, singles, cell, firstDigit(state.candidates[cell])))
                return false;
        }
        return true;
    }

    // One pass of hidden singles over every group; false on a contradiction
    // (a digit with no place left in a group).
    bool placeHiddenSingles(SearchState &state, SingleStack &singles, bool &placedAny)
    {
        for (const auto &unit : Units.cells) {
            DigitSet once = 0, twice = 0, placed = 0;
            for (int cell : unit) {
                const DigitSet marks = state.candidates[cell];
                twice |= once & marks;
                once |= marks;
                placed |= digitBit(state.digits[cell]);
            }
            if (((once | placed) & AllDigits) != AllDigits)
                return false;
            for (DigitSet hidden = once & ~twice; hidden != 0; hidden &= hidden - 1) {
                const DigitSet bit = hidden & -hidden;
                for (int cell : unit) {
                    if (!(state.candidates[cell] & bit))
                        continue;
                    if (!place(state, singles, cell, firstDigit(bit)))
                        return false;
                    placedAny = true;
                    break;
                }
            }
        }
        return true;
    }

    bool propagate(SearchState &state, SingleStack &singles)
    {
        for (;;) {
            if (!placeSingles(state, singles))
                return false;
            bool placedAny = false;
            if (!placeHiddenSingles(state, singles, placedAny))
                return false;
            if (!placedAny && singles.size == 0)
                return true;
        }
    }

    int fewestCandidatesCell(const SearchState &state)
    {
        int best = -1, bestCount = DigitCount + 1;
        for (int cell = 0; cell < CellCount && bestCount > 2; ++cell) {
            const int count = digitCount(state.candidates[cell]);
            if (state.digits[cell] == 0 && count < bestCount) {
                best = cell;
                bestCount = count;
            }
        }
        return best;
    }

    class Search
    {
    public:
        Search(int limit, Random *random)
            : limit_(limit)
            , random_(random)
        { }

        void run(SearchState state, SingleStack &singles)
        {
            if (!propagate(state, singles))
                return;
            if (state.filled == CellCount) {
                if (found_++ == 0)
                    first_ = state.digits;
                return;
            }
            const int cell = fewestCandidatesCell(state);
            for (int digit : branchDigits(state.candidates[cell])) {
                if (digit == 0)
                    break;
                SearchState next = state;
                singles.size = 0;
                if (place(next, singles, cell, digit))
                    run(next, singles);
                if (found_ >= limit_)
                    return;
            }
        }

        int found() const { return found_; }
        const Grid &first() const { return first_; }

    private:
        // The digits to try, lowest first, or shuffled when drawing at random.
        std::array<int, DigitCount> branchDigits(DigitSet marks)
        {
            std::array<int, DigitCount> digits {};
            int count = 0;
            for (; marks != 0; marks &= marks - 1)
                digits[count++] = firstDigit(marks);
            for (int i = count - 1; random_ != nullptr && i > 0; --i)
                std::swap(digits[i], digits[random_->below(i + 1)]);
            return digits;
        }

        int limit_;
        Random *random_;
        int found_ = 0;
        Grid first_ {};
    };

    int search(const Grid &grid, int limit, Random *random, Grid *solution)
    {
        SearchState state;
        state.candidates.fill(AllDigits);
        state.digits.fill(0);
        SingleStack singles;
        for (int cell = 0; cell < CellCount; ++cell) {
            const int digit = grid[cell];
            if (digit >= 1 && digit <= DigitCount && !place(state, singles, cell, digit))
                return 0;
        }
        Search searcher(limit, random);
        searcher.run(state, singles);
        if (solution != nullptr && searcher.found() > 0)
            *solution = searcher.first();
        return searcher.found();
    }

} // namespace

SolutionCount countSolutions(const Grid &grid, Grid *solution)
{
    switch (search(grid, 2, nullptr, solution)) {
    case 0:
        return SolutionCount::None;
    case 1:
        return SolutionCount::One;
    default:
        return SolutionCount::Many;
    }
}

bool completeRandomly(const Grid &start, Random &random, Grid &solution)
{
    return search(start, 1, &random, &solution) == 1;
}

} // namespace solver
