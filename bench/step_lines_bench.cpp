// The hints told as lines, over every puzzle of the published lists solved
// to its end by hints: the longest line of any step (at most 40 words), the
// median number of lines of a forcing step (at most 5), and every chain's
// and forcing step's notation read back on its position by the tests'
// independent reader (every one valid).
#include "bench_report.h"
#include "explain/notation_reader.h"
#include "explanation.h"
#include "ladder.h"
#include "puzzle_sets.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Everything gathered over one list's walk: longestLine is the most words of any line at any
// depth, forcingLines holds the top-level line count of each step with branches, and invalid
// counts the notations the reader found problems in, out of the notations written.
struct Tally
{
    std::size_t longestLine = 0;
    std::vector<std::size_t> forcingLines;
    int notations = 0;
    int invalid = 0;
};

// Counts word starts, meaning a non-space at the start of the text or after a space, so "a  b "
// gives 2. Only the space character separates words.
std::size_t wordsOf(const std::string &text)
{
    std::size_t words = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        words += text[i] != ' ' && (i == 0 || text[i - 1] == ' ');
    return words;
}

void measureLines(const std::vector<solver::StepLine> &lines, Tally &tally)
{
    for (const solver::StepLine &line : lines) {
        tally.longestLine = std::max(tally.longestLine, wordsOf(line.text));
        // Recurses into the inner lines so that the 40-word limit covers lines at every depth.
        measureLines(line.inner, tally);
    }
}

void measureStep(const solver::Step &step, const solver::Grid &digits,
    const solver::Candidates &marks, Tally &tally)
{
    const std::vector<solver::StepLine> lines = solver::lines(step, digits, marks);
    measureLines(lines, tally);
    // Only steps with branches count as forcing steps, and only their top-level lines are counted.
    if (!step.branches.empty())
        tally.forcingLines.push_back(lines.size());
    const std::string written = solver::notation(step, digits, marks);
    // A step that writes no notation adds to neither notation count.
    if (written.empty())
        return;
    ++tally.notations;
    // The reader checks the notation against the grammar for this step's kind, chosen by the same
    // branches test as above.
    const auto kind
        = step.branches.empty() ? notation_reader::Kind::Chain : notation_reader::Kind::Forcing;
    if (!notation_reader::problemsOf(written, kind, digits, marks).empty())
        ++tally.invalid;
}

Tally measureList(const char *name)
{
    Tally tally;
    for (const solver::Grid &puzzle : readPuzzles(name)) {
        solver::Grid digits = puzzle;
        solver::Candidates marks = solver::candidatesOf(digits);
        // Each step is measured before it is applied, because its lines and notation are read
        // against the position it was found on.
        while (const auto step = solver::nextStep(digits, marks, solver::Uniqueness::Known)) {
            measureStep(*step, digits, marks, tally);
            solver::apply(*step, digits, marks);
        }
    }
    return tally;
}

} // namespace

int main()
{
    bool pass = true;
    for (const char *name : { "top95.txt", "magictour_top1465.txt", "forum_hardest_1106.txt" }) {
        Tally tally = measureList(name);
        std::sort(tally.forcingLines.begin(), tally.forcingLines.end());
        // Upper median: the sorted counts 2, 3, 5, 7 give index 2, so 5. A list with no forcing
        // steps reports 0, which passes.
        const std::size_t median
            = tally.forcingLines.empty() ? 0 : tally.forcingLines[tally.forcingLines.size() / 2];
        // The list's file name up to its first dot, so "top95.txt" becomes "top95".
        const std::string list = std::string(name).substr(0, std::string(name).find('.'));
        pass &= printRow("Longest line of a hint, " + list,
            std::to_string(tally.longestLine) + " words", "–", 0, "≤ 40 words",
            tally.longestLine <= 40);
        pass &= printRow("Median lines of a forcing step, " + list,
            std::to_string(median) + " of " + std::to_string(tally.forcingLines.size()) + " steps",
            "–", 0, "≤ 5", median <= 5);
        pass &= printRow("Notations read back valid, " + list,
            std::to_string(tally.notations - tally.invalid) + " of "
                + std::to_string(tally.notations),
            "–", 0, "all", tally.invalid == 0);
    }
    return pass ? 0 : 1;
}
