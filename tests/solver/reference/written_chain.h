#pragma once

#include "reference/written_branch.h"

// Checks a chain as a reader would: each link holds on the position, the
// chain alternates from a strong link to a strong one (or closes with a
// weak one), and each elimination could not be true beside both nodes it is
// struck by. And a unique rectangle: were what it strikes true, singles
// would leave its four corners only the two digits they could swap.
namespace written {

inline bool holdsDigit(const Board &board, const solver::ChainNode &node)
{
    return std::all_of(node.cells.begin(), node.cells.end(),
        [&](int cell) { return board.marks[cell] & solver::digitBit(node.digit); });
}

inline bool disjointAndSeeing(const solver::ChainNode &a, const solver::ChainNode &b)
{
    for (int x : a.cells) {
        for (int y : b.cells) {
            if (!solver::seesEachOther(x, y))
                return false;
        }
    }
    return true;
}

// At least one is true: the two digits of a cell, or the only places of a digit in a group.
inline bool strongLink(const Board &board, const solver::ChainNode &a, const solver::ChainNode &b)
{
    if (a.cells.size() == 1 && a.cells == b.cells)
        return a.digit != b.digit
            && board.marks[a.cells[0]] == (solver::digitBit(a.digit) | solver::digitBit(b.digit));
    if (a.digit != b.digit)
        return false;
    for (int unit = 0; unit < solver::UnitCount; ++unit) {
        int inNodes = 0, elsewhere = 0;
        for (int cell : solver::Units.cells[unit]) {
            const bool listed = std::count(a.cells.begin(), a.cells.end(), cell)
                + std::count(b.cells.begin(), b.cells.end(), cell);
            if (board.marks[cell] & solver::digitBit(a.digit))
                (listed ? inNodes : elsewhere) += 1;
        }
        if (elsewhere == 0 && inNodes == int(a.cells.size() + b.cells.size()))
            return true;
    }
    return false;
}

// At most one is true: two digits of one cell, or one digit in cells that all see each other.
inline bool weakLink(const solver::ChainNode &a, const solver::ChainNode &b)
{
    if (a.cells.size() == 1 && a.cells == b.cells)
        return a.digit != b.digit;
    return a.digit == b.digit && disjointAndSeeing(a, b);
}

// The digit in the cell could not be true beside the node.
inline bool excludedBy(const solver::Elimination &gone, const solver::ChainNode &node)
{
    return weakLink({ { gone.cell }, gone.digit }, node);
}

inline bool linksHold(const solver::Chain &chain, const Board &board)
{
    if (chain.links.size() + 1 != chain.nodes.size()
        || chain.links.front() != solver::LinkKind::Strong)
        return false;
    for (std::size_t i = 0; i < chain.links.size(); ++i) {
        const auto &a = chain.nodes[i], &b = chain.nodes[i + 1];
        const bool strong = chain.links[i] == solver::LinkKind::Strong;
        if (chain.links[i] != (i % 2 == 0 ? solver::LinkKind::Strong : solver::LinkKind::Weak)
            || !holdsDigit(board, a) || (strong ? !strongLink(board, a, b) : !weakLink(a, b)))
            return false;
    }
    return true;
}

// An AIC strikes what neither end allows; a closed loop, what neither node of a link allows.
inline bool chainChecks(const solver::Step &step, const Board &board)
{
    const solver::Chain &chain = step.chains.front();
    if (step.chains.size() != 1 || step.placement || step.eliminations.empty()
        || !linksHold(chain, board))
        return false;
    const bool closed = chain.nodes.front() == chain.nodes.back();
    if (!closed && chain.links.back() != solver::LinkKind::Strong)
        return false;
    return std::all_of(step.eliminations.begin(), step.eliminations.end(), [&](auto gone) {
        if (!(board.marks[gone.cell] & solver::digitBit(gone.digit)))
            return false;
        if (!closed)
            return excludedBy(gone, chain.nodes.front()) && excludedBy(gone, chain.nodes.back());
        for (std::size_t i = 0; i + 1 < chain.nodes.size(); ++i) {
            if (excludedBy(gone, chain.nodes[i]) && excludedBy(gone, chain.nodes[i + 1]))
                return true;
        }
        return false;
    });
}

// Hidden singles of the two digits in the corners' rows and columns, until none is left.
inline void placeSingles(
    Board &board, const std::vector<int> &corners, const std::vector<int> &pair)
{
    for (bool placed = true; placed;) {
        placed = false;
        for (int corner : corners) {
            for (int unit :
                { int(solver::Units.ofCell[corner][0]), int(solver::Units.ofCell[corner][1]) }) {
                for (int digit : pair) {
                    const auto &cells = solver::Units.cells[unit];
                    const auto holders = std::count_if(cells.begin(), cells.end(),
                        [&](int cell) { return board.marks[cell] & solver::digitBit(digit); });
                    const bool held = std::any_of(cells.begin(), cells.end(),
                        [&](int cell) { return board.digits[cell] == digit; });
                    if (holders != 1 || held)
                        continue;
                    board.place(
                        *std::find_if(cells.begin(), cells.end(),
                            [&](int cell) { return board.marks[cell] & solver::digitBit(digit); }),
                        digit);
                    placed = true;
                }
            }
        }
    }
}

// Type 3's cells after the corners held a naked subset with the roof: once a digit struck is
// placed, they hold as many digits as they are cells, and those leave the rest of the group.
inline void lockSubset(Board &board, const solver::Step &step)
{
    const std::vector<int> subset(step.cells.begin() + 4, step.cells.end());
    solver::DigitSet held = 0;
    for (int cell : subset)
        held |= board.marks[cell];
    if (subset.empty() || solver::digitCount(held) != int(subset.size()))
        return;
    for (int cell : solver::Units.cells[step.units.front()]) {
        if (std::find(subset.begin(), subset.end(), cell) == subset.end())
            board.marks[cell] &= ~held;
    }
}

inline bool rectangleChecks(const solver::Step &step, const Board &position)
{
    if (step.cells.size() < 4)
        return false;
    std::vector<int> corners(step.cells.begin(), step.cells.begin() + 4);
    std::sort(corners.begin(), corners.end());
    const int r1 = solver::rowOf(corners[0]), r2 = solver::rowOf(corners[3]);
    const int c1 = solver::colOf(corners[0]), c2 = solver::colOf(corners[3]);
    const std::vector<int> expected { solver::cellAt(r1, c1), solver::cellAt(r1, c2),
        solver::cellAt(r2, c1), solver::cellAt(r2, c2) };
    const bool twoBoxes = (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3);
    const bool empty = std::all_of(
        corners.begin(), corners.end(), [&](int corner) { return position.digits[corner] == 0; });
    if (corners != expected || !twoBoxes || !empty || step.digits.size() < 2
        || step.eliminations.empty())
        return false;
    const solver::DigitSet pair
        = solver::digitBit(step.digits[0]) | solver::digitBit(step.digits[1]);
    return std::all_of(step.eliminations.begin(), step.eliminations.end(), [&](auto gone) {
        Board board = position;
        if (!(board.marks[gone.cell] & solver::digitBit(gone.digit)))
            return false;
        board.place(gone.cell, gone.digit);
        lockSubset(board, step);
        placeSingles(
            board, corners, std::vector<int>(step.digits.begin(), step.digits.begin() + 2));
        return std::all_of(corners.begin(), corners.end(), [&](int corner) {
            const int digit = board.digits[corner];
            return digit != 0 ? (solver::digitBit(digit) & pair) != 0
                              : board.marks[corner] != 0 && (board.marks[corner] & ~pair) == 0;
        });
    });
}

} // namespace written
