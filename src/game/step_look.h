#pragma once

#include "board.h"
#include "explanation.h"
#include "step.h"

#include <array>

// How a step shown on the board marks a candidate's square: as a node of
// one of its chains, by the kind of link that leads into the node. The
// first node has none: it is drawn as one reached by a weak link, since
// the nodes alternate between the two kinds.
enum class NodeTint { None, Weak, Strong };

// What a step shown on the board does to one cell: its pattern's cells are
// tinted, the digit it places is drawn there, the marks it strikes out are
// drawn as struck, and its chains' nodes tint their candidates' squares.
struct StepLook
{
    bool pattern = false;
    int placed = 0; // the digit the step places here, 0 for none
    std::array<bool, DigitCount + 1> struck {}; // by digit, 1..9
    std::array<NodeTint, DigitCount + 1> nodes {}; // by digit, 1..9

    bool operator==(const StepLook &) const = default;
};

// The look step gives cell (0..80). With runs (a forcing step's branch
// being read), their nodes are tinted in place of the step's chains.
StepLook stepLookOf(
    const solver::Step &step, int cell, const std::vector<solver::Run> *runs = nullptr);

// A link drawn on the board, from one candidate's square to another's: of
// two nodes, the two of their squares nearest each other.
struct StepLink
{
    int fromCell, fromDigit;
    int toCell, toDigit;
    bool strong;
    bool operator==(const StepLink &) const = default;
};

std::vector<StepLink> linksOf(const std::vector<solver::Run> &runs);
