#include "explain/forcing_parts.h"
#include "explain/sentence_parts.h"
#include "explanation.h"
#include "translation.h"

// A step told as lines (see explanation.h). A branch's facts are written as
// the notation writes a verdict, "r3c2=5", a digit locked in a few cells of a
// group as the notation writes their node, "r45c2=8", a mark a nested proof
// strikes "r6c6<>3 [1]", the proof as lines the user can open.
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    // The words of a branch's line left for its facts: room for "If r1c1 is 1:" and
    // an ending such as "so box 5 has no place left for 7".
    constexpr std::size_t FactWords = LineWords - 14;

    std::size_t wordsOf(const std::string &text)
    {
        std::size_t words = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            words += text[i] != ' ' && (i == 0 || text[i - 1] == ' ');
        return words;
    }

    // The pieces of text apart by the separator, packed into lines of at most `words` words.
    std::vector<std::string> packed(
        const std::vector<std::string> &pieces, const std::string &separator, std::size_t words)
    {
        std::vector<std::string> lines;
        for (const std::string &piece : pieces) {
            if (!lines.empty() && wordsOf(lines.back() + separator + piece) <= words)
                lines.back() += separator + piece;
            else
                lines.push_back(piece);
        }
        return lines;
    }

    std::vector<std::string> split(const std::string &text, const std::string &separator)
    {
        std::vector<std::string> pieces;
        std::size_t start = 0;
        for (std::size_t at; (at = text.find(separator, start)) != std::string::npos;
             start = at + separator.size())
            pieces.push_back(text.substr(start, at - start));
        pieces.push_back(text.substr(start));
        return pieces;
    }

    // A sentence too long for a line goes on at its semicolons, then at its commas, then
    // at any word; the separator stays at the end of the line it ends.
    std::vector<StepLine> sentenceLines(const std::string &sentence)
    {
        if (wordsOf(sentence) <= std::size_t(LineWords))
            return { { sentence } };
        std::vector<StepLine> lines;
        for (const std::string &clause : packed(split(sentence, "; "), "; ", LineWords))
            for (const std::string &part : packed(split(clause, ", "), ", ", LineWords))
                for (const std::string &line : packed(split(part, " "), " ", LineWords))
                    lines.push_back({ line });
        return lines;
    }

    std::vector<StepLine> branchLines(const Branch &branch, const Step &step, int &proofs);

    struct Fact
    {
        std::string text;
        std::vector<StepLine> proof;
    };

    std::vector<Fact> factsOf(const Branch &branch, const Step &step, int &proofs)
    {
        std::vector<Fact> facts;
        for (std::size_t i = 1; i < branch.deductions.size(); ++i) {
            const Deduction &deduction = branch.deductions[i];
            const std::string at = deduction.lockedIn >= 0 ? nodeCellsText(deduction.group)
                                                           : cellName(deduction.cell);
            const std::string digit = std::to_string(deduction.digit);
            if (deduction.proof.empty()) {
                facts.push_back({ at + "=" + digit, {} });
                continue;
            }
            const std::string number = "[" + std::to_string(++proofs) + "]";
            std::vector<StepLine> proof = branchLines(deduction.proof.front(), step, proofs);
            proof.front().text = number + " " + proof.front().text;
            facts.push_back({ at + "<>" + digit + " " + number, std::move(proof) });
        }
        return facts;
    }

    std::string endingOf(const Branch &branch, const Step &step)
    {
        return branch.contradiction.kind != Clash::None ? contradictionText(branch.contradiction)
                                                        : conclusionText(step);
    }

    // "If r1c9 is 5: r3c2=5, r4c4=1; so r4c4 has no digit left", over as many lines as it takes.
    std::vector<StepLine> branchLines(const Branch &branch, const Step &step, int &proofs)
    {
        const Deduction &assumed = branch.deductions.front();
        const std::string cell = cellName(assumed.cell);
        const std::string digit = std::to_string(assumed.digit);
        std::vector<Fact> facts = factsOf(branch, step, proofs);
        const std::string ending = endingOf(branch, step);
        if (facts.empty())
            return { { fill(translate("Step", "If %1 is %2, %3"), { cell, digit, ending }) } };
        std::vector<StepLine> lines;
        std::size_t words = 0;
        for (Fact &fact : facts) {
            const std::size_t more = wordsOf(fact.text);
            if (lines.empty() || words + more > FactWords) {
                lines.push_back({});
                words = 0;
            }
            StepLine &line = lines.back();
            line.text += (words == 0 ? "" : ", ") + fact.text;
            words += more;
            for (StepLine &inner : fact.proof)
                line.inner.push_back(std::move(inner));
        }
        lines.front().text
            = fill(translate("Step", "If %1 is %2: %3"), { cell, digit, lines.front().text });
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            lines[i].text += ",";
        lines.back().text = fill(translate("Step", "%1; so %2"), { lines.back().text, ending });
        return lines;
    }

    std::vector<StepLine> forcingLines(const Step &step)
    {
        const std::string name = techniqueName(step.technique);
        const Deduction &first = step.branches.front().deductions.front();
        std::vector<StepLine> lines;
        if (step.branches.size() == 1)
            lines.push_back({ fill(translate("Step", "%1: suppose %2 is %3"),
                { name, cellName(first.cell), std::to_string(first.digit) }) });
        else
            lines.push_back({ fill("%1: %2", { name, premiseText(step) }) });
        int proofs = 0;
        for (std::size_t branch = 0; branch < step.branches.size(); ++branch)
            for (StepLine &line : branchLines(step.branches[branch], step, proofs)) {
                line.branch = int(branch);
                lines.push_back(std::move(line));
            }
        lines.push_back({ step.branches.size() == 1
                ? fill(translate("Step", "So %1"), { conclusionText(step) })
                : fill(translate("Step", "So %1 in every case"), { conclusionText(step) }) });
        return lines;
    }

    std::string strikesText(const Step &step)
    {
        if (step.placement)
            return conclusionText(step);
        return eliminationsByDigit(step);
    }

    // The notation, then what it strikes: a loop's every link, else its two ends.
    std::vector<StepLine> chainLines(const Step &step, const Grid &digits, const Candidates &marks)
    {
        const Chain &chain = step.chains.front();
        const bool loop = chain.nodes.size() > 2 && chain.nodes.front() == chain.nodes.back();
        return { { fill(
                     "%1: %2", { techniqueName(step.technique), notation(step, digits, marks) }) },
            { fill(loop ? translate("Step", "The loop closes, so %1")
                        : translate("Step", "One of its ends is true, so %1"),
                { strikesText(step) }) } };
    }

} // namespace

std::vector<StepLine> lines(const Step &step, const Grid &digits, const Candidates &marks)
{
    if (!step.branches.empty())
        return forcingLines(step);
    if (!step.chains.empty() && familyOf(step.technique) != Family::Colouring)
        return chainLines(step, digits, marks);
    return sentenceLines(describe(step));
}

} // namespace solver
