#pragma once

#include "techniques/forcing/implications.h"

#include <cstdint>
#include <optional>
#include <vector>

// The parts of the forcing chains and nets that find the step and the ones
// that write it down share: the branches of a premise and their conclusion.
namespace solver {

// Assumptions that between them cover every case: the digits of a cell, the
// places of a digit in a group, or one digit whose branch ends in a contradiction.
struct Premise
{
    Technique technique; // ContradictionChain, CellForcingChain or UnitForcingChain
    std::vector<const Implications *> branches;
    int cell = -1; // for the digits of a cell
    int unit = -1; // for the places of a digit in a group
    int digit = 0; // for the places in a group or the contradiction
};

// What every branch that does not end in a contradiction shows.
struct Conclusion
{
    int cell;
    int digit;
    bool placed; // else struck
};

// The facts of the branch that its end needs, each with its reasons, in the order found:
// the conclusion, or the contradiction when there is one.
std::vector<int> neededFacts(const Implications &branch, const std::optional<Conclusion> &end);

// Where a branch of a step ends and the facts that it needs. A branch that runs into a
// contradiction may reach the conclusion on its way: it then ends there if that makes it a
// chain where the contradiction makes it a net, or takes fewer facts. Past `most` facts the
// weighing stops, or, when `linearGoesOn`, once it is past them and not linear: an end that
// stops there is `over`, its facts not all there.
struct BranchEnd
{
    std::vector<int> facts; // when listed
    std::size_t size; // of the facts
    bool linear; // each fact follows from one other fact alone
    bool atConclusion; // else at its contradiction
    bool over = false;
};
struct Bound
{
    std::size_t most = SIZE_MAX;
    bool linearGoesOn = false;
    bool listed = true; // the facts, else only how many
};
BranchEnd endOf(const Implications &branch, const Conclusion &conclusion, Bound bound);

Step forcingStep(const Premise &premise, const Conclusion &conclusion, Technique technique);

} // namespace solver
