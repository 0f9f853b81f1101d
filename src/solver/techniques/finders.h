#pragma once

#include "grid.h"
#include "step.h"
#include "techniques/step_found.h"

// The finders behind nextStep, one per family of techniques. Each gets the
// digits and the marks (none on filled cells, none ruled out by a digit),
// and tells `found` every step it finds, the simplest first (the one a hint
// gives), until `found` returns false. Each returns false once `found` has
// stopped it, true when it told every step it has.
namespace solver {

bool findFullHouse(const Grid &digits, const Candidates &marks, StepFound found);
bool findHiddenSingle(const Grid &digits, const Candidates &marks, StepFound found);
bool findNakedSingle(const Grid &digits, const Candidates &marks, StepFound found);
bool findPointing(const Grid &digits, const Candidates &marks, StepFound found);
bool findClaiming(const Grid &digits, const Candidates &marks, StepFound found);
// size 2, 3 or 4: pair, triple, quad
bool findNakedSubset(const Grid &digits, const Candidates &marks, int size, StepFound found);
bool findHiddenSubset(const Grid &digits, const Candidates &marks, int size, StepFound found);
// size 2, 3 or 4: X-wing, swordfish, jellyfish
bool findFish(const Grid &digits, const Candidates &marks, int size, StepFound found);
// The same with fins, plain or sashimi.
bool findFinnedFish(const Grid &digits, const Candidates &marks, int size, StepFound found);
bool findXyWing(const Grid &digits, const Candidates &marks, StepFound found);
bool findXyzWing(const Grid &digits, const Candidates &marks, StepFound found);
// Two cells of the same two digits joined by a strong link on one of them.
bool findWWing(const Grid &digits, const Candidates &marks, StepFound found);
// Four cells, a pivot and three it sees, holding four digits, one of them unrestricted.
bool findWxyzWing(const Grid &digits, const Candidates &marks, StepFound found);
// Only for a puzzle known to have one solution: unique rectangle type 1, BUG+1.
bool findUniqueRectangle(const Grid &digits, const Candidates &marks, StepFound found);
// Type 2 and 4 and the hidden rectangle: see uniqueness/unique_rectangle_types.cpp.
bool findUniqueRectangleType2(const Grid &digits, const Candidates &marks, StepFound found);
bool findUniqueRectangleType4(const Grid &digits, const Candidates &marks, StepFound found);
bool findHiddenUniqueRectangle(const Grid &digits, const Candidates &marks, StepFound found);
// Type 2 or 4 on a roof missing a digit of the pair.
bool findUniqueRectangleMissingMark(const Grid &digits, const Candidates &marks, StepFound found);
// Types 3, 5 and 6: see uniqueness/unique_rectangle_roofs.cpp.
bool findUniqueRectangleType3(const Grid &digits, const Candidates &marks, StepFound found);
bool findUniqueRectangleType5(const Grid &digits, const Candidates &marks, StepFound found);
bool findUniqueRectangleType6(const Grid &digits, const Candidates &marks, StepFound found);
bool findBugPlusOne(const Grid &digits, const Candidates &marks, StepFound found);
// An XY-chain whose cells all hold the same two digits.
bool findRemotePairs(const Grid &digits, const Candidates &marks, StepFound found);
// Single-digit patterns (two strong links), X-chains, XY-chains, AICs: see chains/chains.h.
bool findSingleDigitPattern(const Grid &digits, const Candidates &marks, StepFound found);
// A digit held by one row and one column of a box, and a strong link crossing them.
bool findEmptyRectangle(const Grid &digits, const Candidates &marks, StepFound found);
// Colouring: the clusters of a digit's strong links in two colours, see colouring/.
bool findSimpleColouring(const Grid &digits, const Candidates &marks, StepFound found);
bool findMultiColouring(const Grid &digits, const Candidates &marks, StepFound found);
bool findXChain(const Grid &digits, const Candidates &marks, StepFound found);
bool findXyChain(const Grid &digits, const Candidates &marks, StepFound found);
// An AIC, or a nice loop when the chain closes on itself.
bool findAic(const Grid &digits, const Candidates &marks, StepFound found);
// The same with grouped nodes: a digit's places in a box on one row or column.
bool findGroupedAic(const Grid &digits, const Candidates &marks, StepFound found);
// Almost locked sets: see sets/almost_locked_sets.cpp.
bool findAlsXz(const Grid &digits, const Candidates &marks, StepFound found);
bool findDoublyLinkedAlsXz(const Grid &digits, const Candidates &marks, StepFound found);
bool findAlsXyWing(const Grid &digits, const Candidates &marks, StepFound found);
// Four or five sets in a row, each joined to the next: see sets/als_chain.cpp.
bool findAlsChain(const Grid &digits, const Candidates &marks, StepFound found);
// A stem cell and a set for each of its digits: see sets/death_blossom.cpp.
bool findDeathBlossom(const Grid &digits, const Candidates &marks, StepFound found);
// Fish of two or three base groups, boxes among base or cover, with fins or without.
bool findFrankenFish(const Grid &digits, const Candidates &marks, StepFound found);
// The same of any rows, columns and boxes, neither plain nor Franken: see fish/mutant_fish.cpp.
bool findMutantFish(const Grid &digits, const Candidates &marks, StepFound found);
// Where a box meets a line, with cells of each beside it: see sets/sue_de_coq.cpp.
bool findSueDeCoq(const Grid &digits, const Candidates &marks, StepFound found);
// Forcing chains and nets, last: what singles show from every case of a premise.
bool findForcingChain(const Grid &digits, const Candidates &marks, StepFound found);
// The same with no step of a kind harder than `hardest` (a chain's kind, or ForcingNet).
bool findForcingChainUpTo(
    const Grid &digits, const Candidates &marks, Technique hardest, StepFound found);
// Last of all: a digit whose branch runs into a contradiction once digits
// that lead to contradictions of their own are struck from it.
bool findNestedForcingNet(const Grid &digits, const Candidates &marks, StepFound found);

// The digits placed in a group.
DigitSet placedIn(const Grid &digits, int unit);

} // namespace solver
