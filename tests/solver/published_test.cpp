#include "logical_solver.h"
#include "solution_count.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

// The logical solver on the published hard lists of bench/data: every step
// sound against the only solution, every sentence about the step's own
// cells and digits, every puzzle explained to its end.
namespace {

using solver::Grid;

// Under the sanitizers, the first few of each list.
#ifdef SUDOKU_SANITIZE
constexpr std::size_t Taken = 12;
#else
constexpr std::size_t Taken = 100000;
#endif

std::vector<std::string> puzzlesOf(const std::string &name)
{
    std::ifstream file(std::string(SOLVER_DATA_DIR) + "/" + name);
    std::vector<std::string> puzzles;
    for (std::string line; std::getline(file, line) && puzzles.size() < Taken;) {
        if (line.size() >= std::size_t(solver::CellCount) && line[0] != '#')
            puzzles.push_back(line.substr(0, solver::CellCount));
    }
    return puzzles;
}

std::set<int> cellsNamedIn(const std::string &sentence)
{
    static const std::regex cellName("r([1-9])c([1-9])");
    std::set<int> cells;
    for (std::sregex_iterator it(sentence.begin(), sentence.end(), cellName), end; it != end; ++it)
        cells.insert(((*it)[1].str()[0] - '1') * 9 + ((*it)[2].str()[0] - '1'));
    return cells;
}

// The numbers of the sentence that are neither in a cell's name nor a group's.
std::set<int> digitsNamedIn(const std::string &sentence)
{
    static const std::regex others("r[1-9]c[1-9]|(row|column|box|rows|columns) [1-9]");
    static const std::regex number("\\b[1-9]\\b");
    const std::string rest = std::regex_replace(sentence, others, " ");
    std::set<int> digits;
    for (std::sregex_iterator it(rest.begin(), rest.end(), number), end; it != end; ++it)
        digits.insert(it->str()[0] - '0');
    return digits;
}

// Names every cell and digit the step changes, and no cell outside the step.
void expectSentenceFits(const solver::Step &step, const std::string &puzzle)
{
    const std::string sentence = solver::describe(step);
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
}

void expectExplainedToTheEnd(const std::string &text)
{
    const Grid puzzle = solver::gridFromText(text);
    Grid solution {};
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
        solver::apply(*step, digits, marks);
    }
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
    ::testing::Values("published_hard.txt", "top95.txt", "top1465.txt"), [](const auto &info) {
        std::string name = info.param;
        return name.substr(0, name.find('.'));
    });

} // namespace
