#pragma once

#include "grid.h"
#include "step.h"
#include "techniques/units.h"

#include <algorithm>

// Checks a forcing chain or net as a reader would: replays each branch on
// the position, each digit it places a single given the digits before it,
// each nested proof a branch that ends in its contradiction, then checks
// that the premise covers every case and each case ends as the step says.
namespace written {

struct Board
{
    solver::Grid digits;
    solver::Candidates marks;

    void place(int cell, int digit)
    {
        digits[cell] = std::uint8_t(digit);
        marks[cell] = 0;
        for (int peer : solver::Units.peers[cell])
            marks[peer] &= ~solver::digitBit(digit);
    }

    bool onlyPlaceIn(int unit, int cell, int digit) const
    {
        const auto &cells = solver::Units.cells[unit];
        return std::find(cells.begin(), cells.end(), cell) != cells.end()
            && std::all_of(cells.begin(), cells.end(), [&](int other) {
                   return other == cell || !(marks[other] & solver::digitBit(digit));
               });
    }

    bool holds(const solver::Contradiction &clash) const
    {
        if (clash.kind == solver::Clash::EmptyCell)
            return digits[clash.cell] == 0 && marks[clash.cell] == 0;
        const auto &cells = solver::Units.cells[clash.unit];
        return clash.kind == solver::Clash::NoPlace
            && std::none_of(cells.begin(), cells.end(), [&](int cell) {
                   return digits[cell] == clash.digit
                       || (marks[cell] & solver::digitBit(clash.digit));
               });
    }
};

bool replay(Board &board, const solver::Branch &branch);

// A digit locked: its places in the group lie only among the deduction's cells, all in the
// other group too, where it then goes from every other cell.
inline bool lockedThere(Board &board, const solver::Deduction &deduction)
{
    const solver::DigitSet bit = solver::digitBit(deduction.digit);
    const auto &cells = solver::Units.cells[deduction.unit];
    const auto &others = solver::Units.cells[deduction.lockedIn];
    const auto has = [](const auto &list, int cell) {
        return std::find(list.begin(), list.end(), cell) != list.end();
    };
    for (int cell : cells) {
        const bool place = (board.marks[cell] & bit) != 0;
        if (board.digits[cell] == deduction.digit || (place && !has(deduction.group, cell)))
            return false;
    }
    for (int cell : deduction.group) {
        if (!has(cells, cell) || !has(others, cell))
            return false;
    }
    for (int cell : others) {
        if (!has(cells, cell))
            board.marks[cell] &= solver::DigitSet(~bit);
    }
    return true;
}

// A deduction after the assumption: a naked or hidden single, or a digit struck by a proof.
inline bool follows(Board &board, const solver::Deduction &deduction)
{
    const solver::DigitSet bit = solver::digitBit(deduction.digit);
    if (!deduction.proof.empty()) {
        Board inner = board;
        const solver::Deduction &assumed = deduction.proof.front().deductions.front();
        if (assumed.cell != deduction.cell || assumed.digit != deduction.digit
            || !replay(inner, deduction.proof.front())
            || !inner.holds(deduction.proof.front().contradiction))
            return false;
        board.marks[deduction.cell] &= ~bit;
        return true;
    }
    if (deduction.lockedIn >= 0)
        return lockedThere(board, deduction);
    const bool single = deduction.unit < 0
        ? board.marks[deduction.cell] == bit
        : board.onlyPlaceIn(deduction.unit, deduction.cell, deduction.digit);
    if (single)
        board.place(deduction.cell, deduction.digit);
    return single;
}

inline bool replay(Board &board, const solver::Branch &branch)
{
    const solver::Deduction &assumed = branch.deductions.front();
    if (!(board.marks[assumed.cell] & solver::digitBit(assumed.digit)))
        return false;
    board.place(assumed.cell, assumed.digit);
    for (std::size_t i = 1; i < branch.deductions.size(); ++i) {
        if (!follows(board, branch.deductions[i]))
            return false;
    }
    return true;
}

// The cases of the step's premise, as assumptions (cell, digit).
inline std::vector<std::pair<int, int>> casesOf(const solver::Step &step, const Board &board)
{
    std::vector<std::pair<int, int>> cases;
    const solver::Deduction &first = step.branches.front().deductions.front();
    if (step.branches.size() == 1)
        return { { first.cell, first.digit } };
    if (step.units.empty()) {
        for (int digit : solver::digitsOf(board.marks[first.cell]))
            cases.push_back({ first.cell, digit });
    } else {
        for (int cell : solver::Units.cells[step.units.front()]) {
            if (board.marks[cell] & solver::digitBit(first.digit))
                cases.push_back({ cell, first.digit });
        }
    }
    return cases;
}

inline bool endsAsSaid(const Board &board, const solver::Step &step, const solver::Branch &branch)
{
    if (branch.contradiction.kind != solver::Clash::None)
        return board.holds(branch.contradiction);
    if (step.placement)
        return board.digits[step.placement->cell] == step.placement->digit;
    const solver::Elimination &gone = step.eliminations.front();
    return board.digits[gone.cell] != gone.digit
        && !(board.marks[gone.cell] & solver::digitBit(gone.digit));
}

// Whether every case of the premise has its branch and every branch checks out.
inline bool checks(const solver::Step &step, const Board &position)
{
    std::vector<std::pair<int, int>> assumed;
    for (const solver::Branch &branch : step.branches) {
        Board board = position;
        if (!replay(board, branch) || !endsAsSaid(board, step, branch))
            return false;
        assumed.push_back({ branch.deductions.front().cell, branch.deductions.front().digit });
    }
    const bool single = step.branches.size() == 1;
    if (single
        && (step.branches.front().contradiction.kind == solver::Clash::None
            || step.eliminations.empty() || step.eliminations.front().cell != assumed.front().first
            || step.eliminations.front().digit != assumed.front().second))
        return false;
    return assumed == casesOf(step, position);
}

} // namespace written
