#pragma once

#include "grid.h"
#include "step.h"

#include <optional>

// The finders behind nextStep, one per family of techniques. Each gets the
// digits and the marks (none on filled cells, none ruled out by a digit).
namespace solver {

std::optional<Step> findFullHouse(const Grid &digits, const Candidates &marks);
std::optional<Step> findHiddenSingle(const Grid &digits, const Candidates &marks);
std::optional<Step> findNakedSingle(const Grid &digits, const Candidates &marks);
std::optional<Step> findPointing(const Grid &digits, const Candidates &marks);
std::optional<Step> findClaiming(const Grid &digits, const Candidates &marks);
// size 2, 3 or 4: pair, triple, quad
std::optional<Step> findNakedSubset(const Grid &digits, const Candidates &marks, int size);
std::optional<Step> findHiddenSubset(const Grid &digits, const Candidates &marks, int size);
// size 2, 3 or 4: X-wing, swordfish, jellyfish
std::optional<Step> findFish(const Grid &digits, const Candidates &marks, int size);
// The same with fins, plain or sashimi.
std::optional<Step> findFinnedFish(const Grid &digits, const Candidates &marks, int size);
std::optional<Step> findXyWing(const Grid &digits, const Candidates &marks);
std::optional<Step> findXyzWing(const Grid &digits, const Candidates &marks);
// Two cells of the same two digits joined by a strong link on one of them.
std::optional<Step> findWWing(const Grid &digits, const Candidates &marks);
// Four cells, a pivot and three it sees, holding four digits, one of them unrestricted.
std::optional<Step> findWxyzWing(const Grid &digits, const Candidates &marks);
// Only for a puzzle known to have one solution: unique rectangle type 1, BUG+1.
std::optional<Step> findUniqueRectangle(const Grid &digits, const Candidates &marks);
// Type 2 and 4 and the hidden rectangle: see uniqueness/unique_rectangle_types.cpp.
std::optional<Step> findUniqueRectangleType2(const Grid &digits, const Candidates &marks);
std::optional<Step> findUniqueRectangleType4(const Grid &digits, const Candidates &marks);
std::optional<Step> findHiddenUniqueRectangle(const Grid &digits, const Candidates &marks);
std::optional<Step> findBugPlusOne(const Grid &digits, const Candidates &marks);
// Single-digit patterns (two strong links), X-chains, XY-chains, AICs: see chains/chains.h.
std::optional<Step> findSingleDigitPattern(const Grid &digits, const Candidates &marks);
// A digit held by one row and one column of a box, and a strong link crossing them.
std::optional<Step> findEmptyRectangle(const Grid &digits, const Candidates &marks);
std::optional<Step> findXChain(const Grid &digits, const Candidates &marks);
std::optional<Step> findXyChain(const Grid &digits, const Candidates &marks);
// An AIC, or a nice loop when the chain closes on itself.
std::optional<Step> findAic(const Grid &digits, const Candidates &marks);
// The same with grouped nodes: a digit's places in a box on one row or column.
std::optional<Step> findGroupedAic(const Grid &digits, const Candidates &marks);
// Almost locked sets: see sets/almost_locked_sets.cpp.
std::optional<Step> findAlsXz(const Grid &digits, const Candidates &marks);
std::optional<Step> findAlsXyWing(const Grid &digits, const Candidates &marks);
// Where a box meets a line, with cells of each beside it: see sets/sue_de_coq.cpp.
std::optional<Step> findSueDeCoq(const Grid &digits, const Candidates &marks);
// Forcing chains and nets, last: what singles show from every case of a premise.
std::optional<Step> findForcingChain(const Grid &digits, const Candidates &marks);
// The same with no step of a kind harder than `hardest` (a chain's kind, or ForcingNet).
std::optional<Step> findForcingChainUpTo(
    const Grid &digits, const Candidates &marks, Technique hardest);
// Last of all: a digit whose branch runs into a contradiction once digits
// that lead to contradictions of their own are struck from it.
std::optional<Step> findNestedForcingNet(const Grid &digits, const Candidates &marks);

// The digits placed in a group.
DigitSet placedIn(const Grid &digits, int unit);

} // namespace solver
