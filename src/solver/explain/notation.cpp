/*
 * Writes steps in solver notation. For forcing steps, notation rebuilds each branch through
 * itemsOf, starting from a fresh state on the live marks, and verdictOf passes it the first
 * elimination. Plain chains are written node by node instead, and colouring steps get no notation.
 * Every non-empty text ends with " => " and yieldNotation. runsOf builds the same runs as
 * structures and drops nested items.
 */
#include "explain/branch_runs.h"
#include "explain/sentence_parts.h"
#include "explanation.h"
#include "ladder.h"

// Chains as solvers exchange them: (5)r1c2=(5)r1c7-(5)r3c8 => r1c1<>5. A
// forcing chain or net writes each branch as the runs of links it follows
// (see explain/branch_runs.h), runs apart by ", ", a nested proof in braces,
// branches apart by "; ".
namespace solver {
namespace {

    std::string linkText(LinkKind kind)
    {
        // Any kind other than Strong is written as a weak link.
        return kind == LinkKind::Strong ? "=" : "-";
    }

    std::string chainText(const Chain &chain)
    {
        std::string text;
        for (std::size_t i = 0; i < chain.nodes.size(); ++i) {
            // links[i - 1] joins node i - 1 to node i, so links needs one entry fewer than nodes.
            if (i > 0)
                text += linkText(chain.links[i - 1]);
            // A node with digit 5 in r1c2 is written "(5)r1c2".
            text += "(" + std::to_string(chain.nodes[i].digit) + ")"
                + nodeCellsText(chain.nodes[i].cells);
        }
        return text;
    }

    std::string runText(const Run &run)
    {
        std::string text;
        for (std::size_t i = 0; i < run.nodes.size(); ++i) {
            if (i > 0)
                text += linkText(run.links[i - 1]);
            text += "(";
            // A node's digits are written with no separator, so {3, 7} gives "(37)".
            for (int digit : run.nodes[i].digits)
                text += std::to_string(digit);
            text += ")" + nodeCellsText(run.nodes[i].cells);
        }
        return text;
    }

    std::string itemsText(const std::vector<BranchItem> &items)
    {
        std::string text;
        for (const BranchItem &item : items) {
            text += text.empty() ? "" : ", ";
            // A nested proof recurses into its inner items inside braces, and its own items are
            // separated by ", ".
            text += item.nested ? "{" + itemsText(item.inner) + "}" : runText(item.run);
        }
        return text;
    }

    std::optional<Elimination> verdictOf(const Step &step)
    {
        if (step.eliminations.empty())
            return std::nullopt;
        return step.eliminations.front();
    }

} // namespace

std::vector<std::vector<Run>> runsOf(const Step &step, const Grid &digits, const Candidates &marks)
{
    std::vector<std::vector<Run>> runs;
    if (step.branches.empty()) {
        // A colouring's links are read together: they are one cluster, or two.
        const bool together = familyOf(step.technique) == Family::Colouring;
        for (const Chain &chain : step.chains) {
            // Each chain node becomes a run node holding just its single digit.
            Run run { {}, chain.links };
            for (const ChainNode &node : chain.nodes)
                run.nodes.push_back({ node.cells, { node.digit } });
            // For colouring, every chain after the first joins the first list, so runs ends up
            // with one entry; any other chain gets a list of its own.
            if (together && !runs.empty())
                runs.back().push_back(run);
            else
                runs.push_back({ run });
        }
        return runs;
    }
    const Candidates live = liveMarksOf(digits, marks);
    for (const Branch &branch : step.branches) {
        // Every branch starts from the same live marks, so nothing deduced in one branch carries
        // into the next.
        BranchState state = startState(live);
        runs.emplace_back();
        // Nested items are skipped: only the branch's top-level runs are kept.
        for (const BranchItem &item : itemsOf(branch, state, verdictOf(step)))
            if (!item.nested)
                runs.back().push_back(item.run);
    }
    return runs;
}

std::string notation(const Step &step, const Grid &digits, const Candidates &marks)
{
    std::string text;
    if (familyOf(step.technique) == Family::Colouring)
        return text; // its links are no chain from end to end: its sentence tells the colours
    if (!step.branches.empty()) {
        const std::optional<Elimination> verdict = verdictOf(step);
        const Candidates live = liveMarksOf(digits, marks);
        for (const Branch &branch : step.branches) {
            BranchState state = startState(live);
            text += (text.empty() ? "" : "; ") + itemsText(itemsOf(branch, state, verdict));
        }
    } else {
        for (const Chain &chain : step.chains)
            text += (text.empty() ? "" : "; ") + chainText(chain);
    }
    // A step with neither branches nor chains gives an empty text and no yield.
    return text.empty() ? text : text + " => " + yieldNotation(step);
}

std::string yieldNotation(const Step &step)
{
    // A placement takes precedence. Otherwise every elimination is listed, for example "r1c1<>5,
    // r1c3<>5".
    if (step.placement)
        return cellName(step.placement->cell) + "=" + std::to_string(step.placement->digit);
    std::vector<std::string> gone;
    for (const Elimination &elimination : step.eliminations)
        gone.push_back(cellName(elimination.cell) + "<>" + std::to_string(elimination.digit));
    return joinWithCommas(gone);
}

} // namespace solver
