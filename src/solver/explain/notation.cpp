#include "explain/sentence_parts.h"
#include "explanation.h"
#include "ladder.h"

// Chains as solvers exchange them: (5)r1c2=(5)r1c7-(5)r3c8 => r1c1<>5.
namespace solver {
namespace {

    // "r1c2", or for a grouped node in one row "r1c23", in one column "r12c3".
    std::string cellsText(const std::vector<int> &cells)
    {
        const auto all = [&](auto same) {
            for (int cell : cells) {
                if (!same(cell))
                    return false;
            }
            return true;
        };
        std::string rows, cols;
        for (int cell : cells) {
            rows += char('1' + rowOf(cell));
            cols += char('1' + colOf(cell));
        }
        if (all([&](int cell) { return rowOf(cell) == rowOf(cells.front()); }))
            return "r" + rows.substr(0, 1) + "c" + cols;
        if (all([&](int cell) { return colOf(cell) == colOf(cells.front()); }))
            return "r" + rows + "c" + cols.substr(0, 1);
        std::string text;
        for (int cell : cells)
            text += (text.empty() ? "" : "|") + cellName(cell);
        return text;
    }

    std::string chainText(const Chain &chain)
    {
        std::string text;
        for (std::size_t i = 0; i < chain.nodes.size(); ++i) {
            if (i > 0)
                text += chain.links[i - 1] == LinkKind::Strong ? "=" : "-";
            text += "(" + std::to_string(chain.nodes[i].digit) + ")"
                + cellsText(chain.nodes[i].cells);
        }
        return text;
    }

} // namespace

std::string notation(const Step &step)
{
    if (step.chains.empty())
        return {};
    std::string text;
    for (const Chain &chain : step.chains)
        text += (text.empty() ? "" : "; ") + chainText(chain);
    return text + " => " + yieldNotation(step);
}

std::string yieldNotation(const Step &step)
{
    if (step.placement)
        return cellName(step.placement->cell) + "=" + std::to_string(step.placement->digit);
    std::vector<std::string> gone;
    for (const Elimination &elimination : step.eliminations)
        gone.push_back(cellName(elimination.cell) + "<>" + std::to_string(elimination.digit));
    return joinWithCommas(gone);
}

} // namespace solver
