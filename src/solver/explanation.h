#pragma once

#include "step.h"

#include <string>

// What a step says to the user, in the user's language.
namespace solver {

// One English sentence, cells named like r4c3.
std::string describe(const Step &step);

// For a chain, its links as solvers write them, "(5)r1c2=(5)r1c7-(5)r3c8 =>
// r1c1<>5", one chain a branch for a forcing chain or net; empty for other steps.
std::string notation(const Step &step);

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
