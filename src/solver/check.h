#pragma once

#include "grid.h"

#include <string>
#include <vector>

namespace solver {

// In the order the check looks for them; the first found is the result.
enum class CheckKind {
    RepeatedDigit, // cells: the repeated cells of the first group with a repeat, givens last
    NoSolution,
    ManySolutions,
    WrongDigits, // cells: the placed digits that differ from the only solution
    WrongMarks, // cells: the empty cells whose marks on leave out the right digit
    NoMistakes,
    Solved,
};

struct CheckResult
{
    CheckKind kind;
    std::string message; // never tells the solution
    std::vector<int> cells; // row by row
};

// marksOn: per empty cell, the pencil marks that are on (may be none).
CheckResult check(const Grid &digits, const Candidates &marksOn);

// The same, with the puzzle's givens told apart: the solution is the
// givens', so a placed digit can be found wrong.
CheckResult check(const Grid &givens, const Grid &digits, const Candidates &marksOn);

} // namespace solver
