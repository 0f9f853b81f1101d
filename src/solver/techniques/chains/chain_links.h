#pragma once

#include "techniques/chains/chains.h"
#include "techniques/group_places.h"
#include "techniques/units.h"

// The nodes of the chain search, a digit in a cell each, and the links
// between them that a kind of chain may use.
namespace solver::chain {

constexpr int NodeCount = CellCount * DigitCount;

inline int nodeOf(int cell, int digit)
{
    return cell * DigitCount + digit - 1;
}
inline int cellOfNode(int node)
{
    return node / DigitCount;
}
inline int digitOfNode(int node)
{
    return node % DigitCount + 1;
}

// Both are true or at least one is: a cell's only other digit, a group's only other place.
template<typename Visit>
void forEachStrong(const Candidates &marks, int node, ChainKind kind, Visit &&visit)
{
    const int cell = cellOfNode(node), digit = digitOfNode(node);
    if (kind != ChainKind::SingleDigit && digitCount(marks[cell]) == 2)
        visit(nodeOf(cell, firstDigit(marks[cell] & ~digitBit(digit))));
    if (kind == ChainKind::Bivalue || kind == ChainKind::RemotePair)
        return;
    for (int unit : Units.ofCell[cell]) {
        const GroupCells places = digitCells(marks, unit, digit);
        if (places.size() == 2)
            visit(nodeOf(places[1] != cell ? places[1] : places[0], digit));
    }
}

// Whether a chain of the kind may go on from a cell to a peer by a weak link.
inline bool mayGoOn(const Candidates &marks, int cell, int peer, ChainKind kind)
{
    if (kind == ChainKind::Bivalue)
        return digitCount(marks[peer]) == 2;
    if (kind == ChainKind::RemotePair)
        return marks[peer] == marks[cell];
    return true;
}

// At most one is true: the same digit in a peer, another digit of the cell.
template<typename Visit>
void forEachWeak(const Candidates &marks, int node, ChainKind kind, Visit &&visit)
{
    const int cell = cellOfNode(node), digit = digitOfNode(node);
    for (int peer : Units.peers[cell]) {
        if ((marks[peer] & digitBit(digit)) && mayGoOn(marks, cell, peer, kind))
            visit(nodeOf(peer, digit));
    }
    if (kind != ChainKind::Any)
        return;
    forEachDigit(marks[cell] & ~digitBit(digit), [&](int other) { visit(nodeOf(cell, other)); });
}

} // namespace solver::chain
