#include "step_look.h"

#include <algorithm>

namespace {

bool contains(const std::vector<int> &cells, int cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// A cell that is a node of two chains, or twice of one, shows the tint it
// gets last: the chains are drawn in order, each from its start.
void markNodes(const solver::Chain &chain, int cell, StepLook &look)
{
    for (std::size_t node = 0; node < chain.nodes.size(); ++node) {
        if (!contains(chain.nodes[node].cells, cell))
            continue;
        const bool strong = node > 0 && chain.links[node - 1] == solver::LinkKind::Strong;
        look.nodes[std::size_t(chain.nodes[node].digit)]
            = strong ? NodeTint::Strong : NodeTint::Weak;
    }
}

} // namespace

StepLook stepLookOf(const solver::Step &step, int cell)
{
    StepLook look;
    look.pattern = contains(step.cells, cell);
    if (step.placement && step.placement->cell == cell)
        look.placed = step.placement->digit;
    for (const solver::Elimination &struck : step.eliminations)
        if (struck.cell == cell)
            look.struck[std::size_t(struck.digit)] = true;
    for (const solver::Chain &chain : step.chains)
        markNodes(chain, cell, look);
    return look;
}
