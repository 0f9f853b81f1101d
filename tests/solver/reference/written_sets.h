#pragma once

#include "reference/written_branch.h"

// Checks a step of almost locked sets as a reader would: were what it strikes
// true, the sets it names would, locking one after another, leave one of them
// fewer digits than cells.
namespace written {

inline solver::DigitSet digitsIn(const Board &board, const std::vector<int> &cells)
{
    solver::DigitSet digits = 0;
    for (int cell : cells)
        digits |= board.marks[cell];
    return digits;
}

inline bool inOneGroup(const std::vector<int> &cells)
{
    return std::any_of(
        solver::Units.cells.begin(), solver::Units.cells.end(), [&](const auto &unit) {
            return std::all_of(cells.begin(), cells.end(),
                [&](int cell) { return std::find(unit.begin(), unit.end(), cell) != unit.end(); });
        });
}

// A locked set holds each of its digits: the digit goes from what sees all its cells of it.
inline bool lockOnce(Board &board, const std::vector<int> &set)
{
    bool struck = false;
    for (int digit : solver::digitsOf(digitsIn(board, set))) {
        const solver::DigitSet bit = solver::digitBit(digit);
        for (int cell = 0; cell < solver::CellCount; ++cell) {
            const bool seesAll = std::find(set.begin(), set.end(), cell) == set.end()
                && std::all_of(set.begin(), set.end(), [&](int own) {
                       return !(board.marks[own] & bit) || solver::seesEachOther(own, cell);
                   });
            if ((board.marks[cell] & bit) && seesAll) {
                board.marks[cell] &= solver::DigitSet(~bit);
                struck = true;
            }
        }
    }
    return struck;
}

// Each mark struck, placed, locks the sets in turn until one has fewer digits than cells.
inline bool eachStruckEmptiesASet(const solver::Step &step, const Board &position)
{
    return !step.eliminations.empty()
        && std::all_of(step.eliminations.begin(), step.eliminations.end(), [&](auto gone) {
               Board board = position;
               if (!(board.marks[gone.cell] & solver::digitBit(gone.digit)))
                   return false;
               board.place(gone.cell, gone.digit);
               for (bool struck = true; struck;) {
                   struck = false;
                   for (const auto &set : step.sets) {
                       const int left = solver::digitCount(digitsIn(board, set));
                       if (left < int(set.size()))
                           return true;
                       if (left == int(set.size()))
                           struck = lockOnce(board, set) || struck;
                   }
               }
               return false;
           });
}

inline bool isAlmostLocked(const Board &position, const std::vector<int> &set)
{
    return inOneGroup(set) && solver::digitCount(digitsIn(position, set)) == int(set.size()) + 1;
}

inline bool setsCheck(const solver::Step &step, const Board &position)
{
    return std::all_of(step.sets.begin(), step.sets.end(), [&](const auto &set) {
        return isAlmostLocked(position, set);
    }) && eachStruckEmptiesASet(step, position);
}

// A death blossom: its petals almost locked, its stem (the last set) one cell, which the
// petals leave without a digit once each has locked.
inline bool deathBlossomChecks(const solver::Step &step, const Board &position)
{
    return step.sets.size() >= 3 && step.sets.back().size() == 1
        && std::all_of(step.sets.begin(), step.sets.end() - 1,
            [&](const auto &set) { return isAlmostLocked(position, set); })
        && eachStruckEmptiesASet(step, position);
}

} // namespace written

namespace written {

// Whether the cells can take digits of their marks, no two that see each other alike.
inline bool fillable(const Board &board, const std::vector<int> &cells, std::vector<int> &taken)
{
    if (taken.size() == cells.size())
        return true;
    const int cell = cells[taken.size()];
    for (int digit : solver::digitsOf(board.marks[cell])) {
        bool clash = false;
        for (std::size_t i = 0; i < taken.size(); ++i)
            clash = clash || (taken[i] == digit && solver::seesEachOther(cells[i], cell));
        taken.push_back(digit);
        if (!clash && fillable(board, cells, taken))
            return true;
        taken.pop_back();
    }
    return false;
}

// Sue de Coq: were what it strikes true, its cells could not all be filled.
inline bool sueDeCoqChecks(const solver::Step &step, const Board &position)
{
    std::vector<int> cells;
    for (const auto &set : step.sets)
        cells.insert(cells.end(), set.begin(), set.end());
    return !step.eliminations.empty()
        && std::all_of(step.eliminations.begin(), step.eliminations.end(), [&](auto gone) {
               Board board = position;
               std::vector<int> taken;
               board.place(gone.cell, gone.digit);
               return !fillable(board, cells, taken);
           });
}

} // namespace written
