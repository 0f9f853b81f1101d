#pragma once

#include "techniques/chains/chain_links.h"

#include <algorithm>
#include <array>
#include <vector>

// Grouped nodes: a digit's places in one box on one row or column, two or
// three cells, true when the digit is in one of them. Their node numbers
// follow the single nodes', one per segment (a box's row or column) and digit.
namespace solver::chain {

constexpr int SingleNodeCount = NodeCount;
constexpr int SegmentCount = 2 * BoardSize * BoxSize; // each box's rows, then its columns
constexpr int GroupedNodeCount = SingleNodeCount + SegmentCount * DigitCount;

struct SegmentTables
{
    std::array<std::array<std::uint8_t, BoxSize>, SegmentCount> cells {};
    // Per group (see units.h) the segments in it: a line's three, a box's six.
    std::array<std::array<std::uint8_t, 2 * BoxSize>, UnitCount> ofUnit {};
    std::array<std::uint8_t, UnitCount> countOfUnit {};
};

constexpr SegmentTables makeSegments()
{
    SegmentTables tables;
    for (int box = 0; box < BoardSize; ++box) {
        const int top = box / BoxSize * BoxSize, left = box % BoxSize * BoxSize;
        for (int k = 0; k < BoxSize; ++k) {
            for (int i = 0; i < BoxSize; ++i) {
                tables.cells[box * 2 * BoxSize + k][i] = std::uint8_t(cellAt(top + k, left + i));
                tables.cells[box * 2 * BoxSize + BoxSize + k][i]
                    = std::uint8_t(cellAt(top + i, left + k));
            }
            const int row = top + k, col = FirstColumnUnit + left + k, boxUnit = FirstBoxUnit + box;
            for (const auto &[unit, segment] : { std::pair(row, box * 2 * BoxSize + k),
                     std::pair(col, box * 2 * BoxSize + BoxSize + k),
                     std::pair(boxUnit, box * 2 * BoxSize + k),
                     std::pair(boxUnit, box * 2 * BoxSize + BoxSize + k) })
                tables.ofUnit[unit][tables.countOfUnit[unit]++] = std::uint8_t(segment);
        }
    }
    return tables;
}

inline constexpr SegmentTables Segments = makeSegments();

inline bool isGroup(int node)
{
    return node >= SingleNodeCount;
}

inline int digitOfAnyNode(int node)
{
    return isGroup(node) ? (node - SingleNodeCount) % DigitCount + 1 : digitOfNode(node);
}

struct NodeCells
{
    std::array<int, BoxSize> cells {};
    int count = 0;
    const int *begin() const { return cells.data(); }
    const int *end() const { return cells.data() + count; }
    bool holds(int cell) const { return std::find(begin(), end(), cell) != end(); }
    bool seenWholeBy(int cell) const
    {
        return !holds(cell)
            && std::all_of(begin(), end(), [&](int own) { return seesEachOther(own, cell); });
    }
};

inline NodeCells cellsOf(const Candidates &marks, int node)
{
    NodeCells cells;
    if (!isGroup(node)) {
        cells.cells[cells.count++] = cellOfNode(node);
        return cells;
    }
    const int digit = digitOfAnyNode(node);
    for (int cell : Segments.cells[(node - SingleNodeCount) / DigitCount]) {
        if (marks[cell] & digitBit(digit))
            cells.cells[cells.count++] = cell;
    }
    return cells;
}

// The digit in the cell is false once the node (of these cells) is true.
inline bool excludes(int node, const NodeCells &cells, int cell, int digit)
{
    if (!isGroup(node)) {
        const int own = cellOfNode(node), ownDigit = digitOfNode(node);
        return (cell == own && digit != ownDigit)
            || (digit == ownDigit && seesEachOther(cell, own));
    }
    return digit == digitOfAnyNode(node) && cells.seenWholeBy(cell);
}

inline bool weaklyLinkedNodes(const Candidates &marks, int a, int b)
{
    if (a == b)
        return false;
    const NodeCells own = cellsOf(marks, a), cells = cellsOf(marks, b);
    return std::all_of(cells.begin(), cells.end(),
        [&](int cell) { return excludes(a, own, cell, digitOfAnyNode(b)); });
}

// The node of exactly these places of the digit: one cell, or all its places in a segment.
inline int nodeOfPlaces(const Candidates &marks, const NodeCells &places, int digit)
{
    const int first = places.cells[0];
    if (places.count == 1)
        return nodeOf(first, digit);
    const bool row = std::all_of(
        places.begin(), places.end(), [&](int cell) { return rowOf(cell) == rowOf(first); });
    const bool col = std::all_of(
        places.begin(), places.end(), [&](int cell) { return colOf(cell) == colOf(first); });
    const bool box = std::all_of(
        places.begin(), places.end(), [&](int cell) { return boxOf(cell) == boxOf(first); });
    if (!box || (!row && !col))
        return -1;
    const int segment = boxOf(first) * 2 * BoxSize
        + (row ? rowOf(first) % BoxSize : BoxSize + colOf(first) % BoxSize);
    const int node = SingleNodeCount + segment * DigitCount + digit - 1;
    return cellsOf(marks, node).count == places.count ? node : -1;
}

// The groups (see units.h) that hold every cell of the node; -1 for none.
inline std::array<int, 3> unitsAround(const NodeCells &cells)
{
    std::array<int, 3> units { -1, -1, -1 };
    for (int k = 0; k < 3; ++k) {
        const int unit = Units.ofCell[cells.cells[0]][k];
        const bool all = std::all_of(
            cells.begin(), cells.end(), [&](int cell) { return Units.ofCell[cell][k] == unit; });
        units[k] = all ? unit : -1;
    }
    return units;
}

// A cell's other digit, or the digit's places in a group outside the node.
template<typename Visit>
void forEachGroupedStrong(const Candidates &marks, int node, Visit &&visit)
{
    const int digit = digitOfAnyNode(node);
    const NodeCells own = cellsOf(marks, node);
    if (!isGroup(node) && digitCount(marks[own.cells[0]]) == 2)
        visit(nodeOf(own.cells[0], firstDigit(marks[own.cells[0]] & ~digitBit(digit))));
    for (int unit : unitsAround(own)) {
        if (unit < 0)
            continue;
        NodeCells rest;
        int count = 0;
        for (int cell : Units.cells[unit]) {
            if ((marks[cell] & digitBit(digit)) && !own.holds(cell) && count++ < BoxSize)
                rest.cells[rest.count++] = cell;
        }
        if (const int other
            = count == rest.count && count > 0 ? nodeOfPlaces(marks, rest, digit) : -1;
            other >= 0)
            visit(other);
    }
}

// Another digit of a cell, the digit in a cell or a group that sees all of the node.
template<typename Visit>
void forEachGroupedWeak(const Candidates &marks, int node, Visit &&visit)
{
    const int digit = digitOfAnyNode(node);
    const NodeCells own = cellsOf(marks, node);
    if (!isGroup(node)) {
        forEachDigit(marks[own.cells[0]] & ~digitBit(digit),
            [&](int other) { visit(nodeOf(own.cells[0], other)); });
    }
    for (int peer : Units.peers[own.cells[0]]) {
        if ((marks[peer] & digitBit(digit)) && own.seenWholeBy(peer))
            visit(nodeOf(peer, digit));
    }
    // A group that sees all of the node lies in a group (see units.h) with all of it.
    for (int unit : unitsAround(own)) {
        for (int k = 0; unit >= 0 && k < Segments.countOfUnit[unit]; ++k) {
            const int group = SingleNodeCount + Segments.ofUnit[unit][k] * DigitCount + digit - 1;
            const NodeCells cells = cellsOf(marks, group);
            if (cells.count >= 2 && std::all_of(cells.begin(), cells.end(), [&](int cell) {
                    return own.seenWholeBy(cell);
                }))
                visit(group);
        }
    }
}

} // namespace solver::chain
