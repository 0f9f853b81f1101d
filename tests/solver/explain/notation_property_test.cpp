/*
 * Solves each puzzle of the sample taken from three list files, step by step, checking each step
 * before it is applied. A step that writes notation must pass the separate reader on the position
 * it was found on. Every explanation line of each step must stay within solver::LineWords words,
 * inner lines included.
 */
#include "explain/notation_reader.h"
#include "explanation.h"
#include "ladder.h"
#include "puzzle_sample.h"

#include <gtest/gtest.h>

// Every chain and forcing step met solving a sample of the published lists
// to the end, its notation read back on its position by the independent
// reader, and its lines kept short.
namespace {

class NotationOnTheLists : public ::testing::TestWithParam<const char *>
{ };

// Counts runs of non-space characters, so leading or repeated spaces add nothing: "a  b " gives 2.
// Only ' ' separates words.
std::size_t wordsOf(const std::string &line)
{
    std::size_t words = 0;
    bool inWord = false;
    for (char c : line) {
        const bool blank = c == ' ';
        words += !blank && !inWord;
        inWord = !blank;
    }
    return words;
}

void expectShort(const std::vector<solver::StepLine> &lines, const std::string &step)
{
    for (const solver::StepLine &line : lines) {
        EXPECT_LE(wordsOf(line.text), std::size_t(solver::LineWords)) << step << "\n" << line.text;
        // Inner lines, such as a nested proof's, are held to the same limit.
        expectShort(line.inner, step);
    }
}

TEST_P(NotationOnTheLists, EveryChainHoldsOnItsPositionAndEveryLineIsShort)
{
    for (const std::string &text : puzzle_sample::taken(GetParam(), 6)) {
        solver::Grid digits = solver::gridFromText(text);
        solver::Candidates marks = solver::candidatesOf(digits);
        while (const auto step = solver::nextStep(digits, marks, solver::Uniqueness::Known)) {
            const std::string written = solver::notation(*step, digits, marks);
            const std::string said = text + ": " + solver::describe(*step);
            if (!written.empty()) {
                // A step without branches is read as a chain, one with branches as a forcing step.
                const auto kind = step->branches.empty() ? notation_reader::Kind::Chain
                                                         : notation_reader::Kind::Forcing;
                EXPECT_EQ(notation_reader::problemsOf(written, kind, digits, marks), "")
                    << said << "\n"
                    << written;
            }
            expectShort(solver::lines(*step, digits, marks), said);
            // Applied only after the checks, since the notation and lines describe the position
            // before the step.
            solver::apply(*step, digits, marks);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, NotationOnTheLists,
    ::testing::Values("top95.txt", "forum_hardest_1106.txt", "magictour_top1465.txt"),
    [](const auto &info) {
        std::string name = info.param;
        // The extension is dropped from the test name, so "top95.txt" gives "top95".
        return name.substr(0, name.find('.'));
    });

} // namespace
