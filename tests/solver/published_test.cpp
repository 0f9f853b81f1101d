/*
 * Runs the logical solver over puzzle lists read from the data directory, an evenly spaced sample
 * of each. For every puzzle the only solution is found first, and each step is checked against it
 * before it is applied. The step's sentence is parsed for rNcM cell names and lone digits and
 * compared with the step's cells and changes. Its nudge must not name a changed cell, and the
 * written checkers for its kind replay it on the position it was found in.
 */
#include "explanation.h"
#include "ladder.h"
#include "reference/written_chain.h"
#include "reference/written_colouring.h"
#include "reference/written_sets.h"
#include "solution_count.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

// The logical solver on the published hard lists of bench/data: every step
// sound against the only solution, every sentence about the step's own
// cells and digits, every puzzle explained to its end.
namespace {

using solver::Grid;

// At most this many of each list, spread evenly over it; few under the sanitizers.
#ifdef SUDOKU_SANITIZE
constexpr std::size_t Taken = 4;
#else
// The cap on puzzles taken from each list.
constexpr std::size_t Taken = 400;
#endif

std::vector<std::string> puzzlesOf(const std::string &name)
{
    // A file that does not open yields no lines, so the list comes back empty and the test's
    // ASSERT_FALSE reports it.
    std::ifstream file(std::string(SOLVER_DATA_DIR) + "/" + name);
    std::vector<std::string> all;
    for (std::string line; std::getline(file, line);) {
        // Lines shorter than 81 characters and lines starting with '#' are skipped, and anything
        // after the first 81 characters is dropped.
        if (line.size() >= std::size_t(solver::CellCount) && line[0] != '#')
            all.push_back(line.substr(0, solver::CellCount));
    }
    // Ceiling division keeps the sample at most Taken: 1465 puzzles with Taken 400 give stride
    // (1465 + 399) / 400 = 4, picking indices 0, 4, and so on up to 1464, which is 367 puzzles.
    const std::size_t stride = (all.size() + Taken - 1) / Taken;
    std::vector<std::string> taken;
    for (std::size_t i = 0; i < all.size() && taken.size() < Taken; i += stride)
        taken.push_back(all[i]);
    return taken;
}

bool isDigitAt(const std::string &text, std::size_t at)
{
    return at < text.size() && text[at] >= '1' && text[at] <= '9';
}

// Where "rNcM" starts at `at`: the cell, or -1.
int cellAt(const std::string &text, std::size_t at)
{
    // The short-circuit order keeps each compare position within the string: a digit at at + 1
    // proves that at + 2 is at most the size.
    if (text.compare(at, 1, "r") != 0 || !isDigitAt(text, at + 1)
        || text.compare(at + 2, 1, "c") != 0 || !isDigitAt(text, at + 3))
        return -1;
    // A zero-based cell, row times nine plus column: "r4c3" gives 3 * 9 + 2 = 29.
    return (text[at + 1] - '1') * 9 + (text[at + 3] - '1');
}

std::set<int> cellsNamedIn(const std::string &sentence)
{
    std::set<int> cells;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        if (const int cell = cellAt(sentence, at); cell >= 0)
            cells.insert(cell);
    }
    return cells;
}

// The lone numbers of the sentence that are neither in a cell's name nor a group's.
std::set<int> digitsNamedIn(const std::string &sentence)
{
    std::set<int> digits;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        // Jumps past the four characters of a cell name (three here plus the loop's own step), so
        // its row and column are not read as digits.
        if (cellAt(sentence, at) >= 0) {
            at += 3;
            continue;
        }
        // A lone digit is one digit at the start of a word or just after '('; "12" gives neither 1
        // nor 2.
        const bool alone = isDigitAt(sentence, at) && !isDigitAt(sentence, at + 1)
            && (at == 0 || sentence[at - 1] == ' ' || sentence[at - 1] == '(');
        // Finds the word before the digit: in "row 5", at points at 5 and at - 1 at the blank,
        // rfind from at - 2 finds the blank before "row", and before becomes "row", so 5 counts as
        // a group number, not a digit.
        const std::size_t wordStart = sentence.rfind(' ', at >= 2 ? at - 2 : 0);
        const std::string before = at >= 2
            ? sentence.substr(wordStart == std::string::npos ? 0 : wordStart + 1,
                at - 1 - (wordStart == std::string::npos ? 0 : wordStart + 1))
            : "";
        const bool groupNumber = before == "row" || before == "column" || before == "box"
            || before == "rows" || before == "columns";
        if (alone && !groupNumber)
            digits.insert(sentence[at] - '0');
    }
    return digits;
}

// Names every cell and digit the step changes, and no cell outside the step.
void expectSentenceFits(const solver::Step &step, const std::string &puzzle)
{
    const std::string sentence = solver::describe(step);
    // stepCells grows to hold every changed cell as well, so the sentence may name step cells and
    // changed cells but no others.
    std::set<int> stepCells(step.cells.begin(), step.cells.end());
    std::set<int> changed;
    std::set<int> changedDigits;
    for (const solver::Elimination &gone : step.eliminations) {
        changed.insert(gone.cell);
        changedDigits.insert(gone.digit);
    }
    if (step.placement) {
        changed.insert(step.placement->cell);
        changedDigits.insert(step.placement->digit);
    }
    stepCells.insert(changed.begin(), changed.end());
    const std::set<int> named = cellsNamedIn(sentence);
    const std::set<int> namedDigits = digitsNamedIn(sentence);
    for (int cell : changed)
        EXPECT_TRUE(named.count(cell)) << puzzle << ": " << sentence;
    for (int cell : named)
        EXPECT_TRUE(stepCells.count(cell)) << puzzle << ": " << sentence;
    for (int digit : changedDigits)
        EXPECT_TRUE(namedDigits.count(digit)) << puzzle << ": " << sentence;
    // The nudge says where to look, never what the step changes.
    const std::string nudge = solver::nudge(step);
    // rfind from position 0 can only match at the start, which makes this a prefix test.
    EXPECT_EQ(nudge.rfind("Look for ", 0), 0u) << nudge;
    for (int cell : cellsNamedIn(nudge))
        EXPECT_FALSE(changed.count(cell)) << puzzle << ": " << nudge;
}

// Forcing chains and nets, chains and loops, colourings and unique rectangles, each replayed as
// a reader would.
void expectReplays(const solver::Step &step, const written::Board &board, const std::string &text)
{
    using solver::Technique;
    const std::string said = text + ": " + solver::describe(step);
    // Colouring steps are judged only by the colouring checker and return before the other checks.
    if (solver::familyOf(step.technique) == solver::Family::Colouring) {
        EXPECT_TRUE(written::colouringChecks(step, board)) << said;
        return;
    }
    // Branches come before chains, so a step with both is replayed once, as branches.
    if (!step.branches.empty()) {
        EXPECT_TRUE(written::checks(step, board)) << said;
    } else if (!step.chains.empty()) {
        EXPECT_TRUE(written::chainChecks(step, board)) << said;
    }
    // Treats every technique from UniqueRectangle to HiddenUniqueRectangle as a unique rectangle,
    // which relies on how the Technique enum orders them.
    if ((step.technique >= Technique::UniqueRectangle
            && step.technique <= Technique::HiddenUniqueRectangle)
        || step.technique == Technique::UniqueRectangleMissingMark) {
        EXPECT_TRUE(written::rectangleChecks(step, board)) << said;
    }
    if (step.technique == Technique::SueDeCoq) {
        EXPECT_TRUE(written::sueDeCoqChecks(step, board)) << said;
    } else if (step.technique == Technique::DeathBlossom) {
        EXPECT_TRUE(written::deathBlossomChecks(step, board)) << said;
    } else if (!step.sets.empty()) {
        EXPECT_TRUE(written::setsCheck(step, board)) << said;
    }
}

void expectExplainedToTheEnd(const std::string &text)
{
    const Grid puzzle = solver::gridFromText(text);
    Grid solution {};
    // countSolutions supplies the solution that every step below is checked against.
    ASSERT_EQ(solver::countSolutions(puzzle, &solution), solver::SolutionCount::One) << text;
    Grid digits = puzzle;
    solver::Candidates marks = solver::candidatesOf(digits);
    while (const auto step = solver::nextStep(digits, marks, solver::Uniqueness::Known)) {
        if (step->placement) {
            ASSERT_EQ(step->placement->digit, solution[step->placement->cell])
                << text << ": " << solver::describe(*step);
        }
        for (const solver::Elimination &gone : step->eliminations)
            ASSERT_NE(gone.digit, solution[gone.cell]) << text << ": " << solver::describe(*step);
        expectSentenceFits(*step, text);
        // The replay gets the position from before apply, the one the step was found in.
        expectReplays(*step, { digits, marks }, text);
        solver::apply(*step, digits, marks);
    }
    // The loop ends only when no step is found, so a grid that differs from the solution here
    // means the solver stalled.
    EXPECT_EQ(digits, solution) << text << " left unsolved";
}

class PublishedList : public ::testing::TestWithParam<const char *>
{ };

TEST_P(PublishedList, EveryPuzzleIsExplainedToItsEndBySoundSteps)
{
    const std::vector<std::string> puzzles = puzzlesOf(GetParam());
    ASSERT_FALSE(puzzles.empty());
    for (const std::string &puzzle : puzzles)
        expectExplainedToTheEnd(puzzle);
}

INSTANTIATE_TEST_SUITE_P(Lists, PublishedList,
    ::testing::Values("published_hard.txt", "top95.txt", "magictour_top1465.txt"),
    [](const auto &info) {
        std::string name = info.param;
        // Test names drop the extension, so "top95.txt" becomes "top95", because gtest allows no
        // dots in parameter names.
        return name.substr(0, name.find('.'));
    });

} // namespace
