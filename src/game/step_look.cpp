/*
 * Works out how a shown step marks one cell, and where its link lines are drawn. stepLookOf sets
 * the pattern, the placed digit and the struck marks. It then tints node candidates from the given
 * runs or, without runs, from the step's chains. linksOf turns each link of each run into one line
 * between the closest candidate squares of its two nodes.
 */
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
        // links[node - 1] is the link leading into this node; node 0 has none and is tinted weak.
        const bool strong = node > 0 && chain.links[node - 1] == solver::LinkKind::Strong;
        look.nodes[std::size_t(chain.nodes[node].digit)]
            = strong ? NodeTint::Strong : NodeTint::Weak;
    }
}

void markRunNodes(const solver::Run &run, int cell, StepLook &look)
{
    for (std::size_t node = 0; node < run.nodes.size(); ++node) {
        if (!contains(run.nodes[node].cells, cell))
            continue;
        const bool strong = node > 0 && run.links[node - 1] == solver::LinkKind::Strong;
        for (int digit : run.nodes[node].digits)
            look.nodes[std::size_t(digit)] = strong ? NodeTint::Strong : NodeTint::Weak;
    }
}

// Where a candidate's square lies on the board, in squares.
int squareColumn(int cell, int digit)
{
    // Each cell is split into BoxSize squares a side. If BoxSize is 3, digit 5 in column 2 lies at
    // square column 2*3 + 4%3 = 7 and square row offset 4/3 = 1.
    return solver::colOf(cell) * BoxSize + (digit - 1) % BoxSize;
}

int squareRow(int cell, int digit)
{
    return solver::rowOf(cell) * BoxSize + (digit - 1) / BoxSize;
}

StepLink nearest(const solver::RunNode &from, const solver::RunNode &to, bool strong)
{
    StepLink best {};
    int bestDistance = -1;
    for (int a : from.cells)
        for (int x : from.digits)
            for (int b : to.cells)
                for (int y : to.digits) {
                    const int dx = squareColumn(a, x) - squareColumn(b, y);
                    const int dy = squareRow(a, x) - squareRow(b, y);
                    // Squared distance orders pairs without a root. On a tie the first pair found
                    // is kept.
                    if (bestDistance < 0 || dx * dx + dy * dy < bestDistance) {
                        bestDistance = dx * dx + dy * dy;
                        best = { a, x, b, y, strong };
                    }
                }
    return best;
}

} // namespace

std::vector<StepLink> linksOf(const std::vector<solver::Run> &runs)
{
    std::vector<StepLink> links;
    for (const solver::Run &run : runs)
        for (std::size_t i = 0; i < run.links.size(); ++i)
            links.push_back(
                nearest(run.nodes[i], run.nodes[i + 1], run.links[i] == solver::LinkKind::Strong));
    return links;
}

StepLook stepLookOf(const solver::Step &step, int cell, const std::vector<solver::Run> *runs)
{
    StepLook look;
    look.pattern = contains(step.cells, cell);
    if (step.placement && step.placement->cell == cell)
        look.placed = step.placement->digit;
    for (const solver::Elimination &struck : step.eliminations)
        if (struck.cell == cell)
            look.struck[std::size_t(struck.digit)] = true;
    // With runs, the step's own chains are not tinted at all.
    if (runs) {
        for (const solver::Run &run : *runs)
            markRunNodes(run, cell, look);
        return look;
    }
    for (const solver::Chain &chain : step.chains)
        markNodes(chain, cell, look);
    return look;
}
