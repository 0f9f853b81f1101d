#pragma once

#include "grid.h"
#include "step.h"

#include <string>
#include <vector>

// What a step says to the user, in the user's language.
namespace solver {

// One English sentence, cells named like r4c3.
std::string describe(const Step &step);

// For a chain, its links as solvers write them, "(5)r1c2=(5)r1c7-(5)r3c8 =>
// r1c1<>5"; for a forcing chain or net each branch, apart by "; ", as the
// runs of links it follows on the marks of the position the step was found
// on (digits and marks as given to nextStep), runs apart by ", ", a nested
// proof in braces; empty for other steps, a colouring among them.
std::string notation(const Step &step, const Grid &digits, const Candidates &marks);

// One line of a step told as lines, with the lines of a proof inside it that
// the user can open (a nested net's inner branch).
struct StepLine
{
    std::string text;
    std::vector<StepLine> inner = {};
    int branch = -1; // the branch of a forcing step the line tells, if it tells one
    bool operator==(const StepLine &) const = default;
};

// The step told as lines of at most 40 words: for a chain its notation, then
// what it strikes; for a forcing chain or net its premise, each branch (a
// long one over several lines) to its contradiction or its verdict, then the
// verdict; for other steps, the sentence.
std::vector<StepLine> lines(const Step &step, const Grid &digits, const Candidates &marks);

// A node of a run: the digits of one cell, or one digit in several cells of one group.
struct RunNode
{
    std::vector<int> cells; // ascending
    std::vector<int> digits; // ascending
    bool operator==(const RunNode &) const = default;
};

// Nodes joined by links: links[i] joins nodes[i] and nodes[i + 1].
struct Run
{
    std::vector<RunNode> nodes;
    std::vector<LinkKind> links;
};

// The runs of links a reader follows, as the notation writes them: for a
// chain, its chains; for a colouring, one list of all its links; for a forcing chain or net, one
// list a branch, without the runs of the proofs nested in it.
std::vector<std::vector<Run>> runsOf(const Step &step, const Grid &digits, const Candidates &marks);

// The most words a line has.
constexpr int LineWords = 40;

// The technique and where to look, without the step: "Look for a hidden single in box 5".
std::string nudge(const Step &step);

// Where the nudge says to look: "in box 5", "on the 5s", "starting in box 5".
std::string stepPlace(const Step &step);

// What the step yields, as solvers write it: "r4c6=7", "r1c2<>5, r1c3<>5".
std::string yieldNotation(const Step &step);

// The step as a line of a solution path: the technique, and what it yields where,
// "Hidden single: r4c3 = 7", "X-wing on 5: r2c1<>5, r2c7<>5".
std::string pathLine(const Step &step);

} // namespace solver
