#pragma once

#include "reference/written_chain.h"

#include <numeric>

// Checks a colouring as a reader would: each link is a strong link of the
// digit on the position, from a cell of one colour of its cluster to one of
// the other, and the links join each cluster into one; then, trying every way
// of taking one colour of each cluster as true (its cells hold the digit, the
// other colour's do not), every mark struck is false in each way in which no
// two true cells see each other, and at least one such way is left.
namespace written {

// The colours in pairs, one pair a cluster: Step::sets.
inline bool linksJoinTheirClusters(const solver::Step &step, const Board &board)
{
    std::vector<int> root(solver::CellCount);
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&](int cell) {
        while (root[std::size_t(cell)] != cell)
            cell = root[std::size_t(cell)];
        return cell;
    };
    const auto has = [&](std::size_t set, int cell) {
        return std::count(step.sets[set].begin(), step.sets[set].end(), cell) > 0;
    };
    for (const solver::Chain &chain : step.chains) {
        if (chain.nodes.size() != 2 || !strongLink(board, chain.nodes[0], chain.nodes[1]))
            return false;
        const int from = chain.nodes[0].cells[0], to = chain.nodes[1].cells[0];
        bool apart = false;
        for (std::size_t pair = 0; pair + 1 < step.sets.size(); pair += 2)
            apart = apart || (has(pair, from) && has(pair + 1, to));
        if (!apart)
            return false;
        root[std::size_t(find(from))] = find(to);
    }
    for (std::size_t pair = 0; pair + 1 < step.sets.size(); pair += 2) {
        const int first = find(step.sets[pair].front());
        for (std::size_t set : { pair, pair + 1 })
            for (int cell : step.sets[set])
                if (find(cell) != first)
                    return false;
    }
    return true;
}

// The mark is false once the cells `isTrue` hold the digit: one of them, or of a colour not taken.
inline bool falseBeside(const solver::Step &step, const std::vector<int> &isTrue, int cell)
{
    const auto listed = [cell](const std::vector<int> &cells) {
        return std::count(cells.begin(), cells.end(), cell) > 0;
    };
    const bool falseColour
        = !listed(isTrue) && std::any_of(step.sets.begin(), step.sets.end(), listed);
    return falseColour || std::any_of(isTrue.begin(), isTrue.end(), [&](int own) {
        return solver::seesEachOther(own, cell);
    });
}

inline bool colouringChecks(const solver::Step &step, const Board &board)
{
    if ((step.sets.size() != 2 && step.sets.size() != 4) || step.eliminations.empty()
        || !linksJoinTheirClusters(step, board))
        return false;
    const int digit = step.digits.front();
    const std::size_t clusters = step.sets.size() / 2;
    bool anyWay = false;
    for (unsigned way = 0; way < (1u << clusters); ++way) {
        std::vector<int> isTrue;
        for (std::size_t c = 0; c < clusters; ++c) {
            const auto &cells = step.sets[2 * c + ((way >> c) & 1u)];
            isTrue.insert(isTrue.end(), cells.begin(), cells.end());
        }
        bool clash = false;
        for (int a : isTrue)
            for (int b : isTrue)
                clash = clash || solver::seesEachOther(a, b);
        anyWay = anyWay || !clash;
        for (const solver::Elimination &gone : step.eliminations)
            if (gone.digit != digit || !(board.marks[gone.cell] & solver::digitBit(digit))
                || (!clash && !falseBeside(step, isTrue, gone.cell)))
                return false;
    }
    return anyWay;
}

} // namespace written
