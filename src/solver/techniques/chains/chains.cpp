#include "techniques/chains/chains.h"

#include "techniques/chains/chain_groups.h"
#include "techniques/chains/chain_strikes.h"
#include "techniques/chains/link_table.h"
#include "techniques/finders.h"
#include "techniques/units.h"

#include <algorithm>
#include <array>

// The search: breadth first from each node, so the first chain found from a
// start is its shortest; the shortest of all starts wins. An AIC whose end
// links weakly back to its start is a continuous nice loop, whose every link
// then holds exactly one true node. (A loop back to the start through two
// strong links would place it, but the AIC one strong link shorter strikes
// the start's partner first, and a single then places it.)
namespace solver {
namespace {

    using namespace chain;

    // Whether an end that links weakly back to its start closes a nice loop:
    // only chains that mix both kinds of link.
    bool mayLoop(ChainKind kind)
    {
        return kind == ChainKind::Any || kind == ChainKind::Grouped;
    }

    struct Found
    {
        std::vector<int> nodes; // start, ..., end; links strong, weak, ..., strong
        std::vector<Elimination> gone;
        bool loop = false; // its end links weakly back to its start
    };

    // A closed loop holds exactly one node of each link: what sees both of any two goes.
    std::vector<Elimination> struckByLoop(const Candidates &marks, const std::vector<int> &nodes)
    {
        std::vector<Elimination> gone;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const auto pair = struckByEnds(marks, nodes[i], nodes[(i + 1) % nodes.size()]);
            gone.insert(gone.end(), pair.begin(), pair.end());
        }
        std::sort(gone.begin(), gone.end(), [](Elimination a, Elimination b) {
            return std::pair(a.cell, a.digit) < std::pair(b.cell, b.digit);
        });
        gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
        return gone;
    }

    bool distinct(std::vector<int> nodes)
    {
        std::sort(nodes.begin(), nodes.end());
        return std::adjacent_find(nodes.begin(), nodes.end()) == nodes.end();
    }

    // What a chain from the start to its end (just reached by a strong link) strikes: what
    // one end's being true does, or for an AIC whose end links weakly back to its start,
    // what the closed loop does.
    std::optional<Found> conclusion(
        const Candidates &marks, const std::vector<int> &nodes, ChainKind kind)
    {
        if (nodes.size() < 4 || !distinct(nodes))
            return std::nullopt;
        std::vector<Elimination> gone = struckByEnds(marks, nodes.front(), nodes.back());
        if (mayLoop(kind) && weaklyLinkedNodes(marks, nodes.back(), nodes.front())) {
            std::vector<Elimination> byLoop = struckByLoop(marks, nodes);
            if (byLoop.size() > gone.size())
                return Found { nodes, std::move(byLoop), true };
        }
        if (gone.empty())
            return std::nullopt;
        return Found { nodes, std::move(gone) };
    }

    // Breadth first over (node, whether a strong link comes next) from the start: each
    // chain that strikes, shortest first, while visit(chain) returns true. Returns whether
    // it never returned false.
    template<typename Visit>
    bool chainsFrom(const Candidates &marks, LinkTable &links, int start, ChainKind kind,
        int maxStrong, Visit &&visit)
    {
        std::array<std::int16_t, 2 * GroupedNodeCount> parent;
        parent.fill(-1);
        StruckByStart byStart(marks, start);
        std::vector<int> layer { 2 * start + 1 }; // state = 2 * node + (strong link next)
        parent[2 * start + 1] = std::int16_t(2 * start + 1);
        std::vector<int> afterStrong, afterWeak; // cleared each layer, their room kept
        for (int strong = 0; strong < maxStrong && !layer.empty(); ++strong) {
            afterStrong.clear();
            afterWeak.clear();
            for (int state : layer) {
                const auto reached = [&](int next) {
                    if (parent[2 * next] < 0) {
                        parent[2 * next] = std::int16_t(state);
                        afterStrong.push_back(2 * next);
                    }
                };
                links.forEachLinked(state / 2, true, reached);
            }
            for (int state : afterStrong) {
                // Most ends strike nothing: their paths are never written out.
                if (!byStart.alsoByEnd(state / 2)
                    && !(mayLoop(kind) && weaklyLinkedNodes(marks, state / 2, start)))
                    continue;
                std::vector<int> nodes;
                for (int at = state;; at = parent[at]) {
                    nodes.push_back(at / 2);
                    if (at == parent[at])
                        break;
                }
                std::reverse(nodes.begin(), nodes.end());
                if (auto found = conclusion(marks, nodes, kind); found && !visit(std::move(*found)))
                    return false;
            }
            for (int state : afterStrong) {
                const auto reached = [&](int next) {
                    if (parent[2 * next + 1] < 0) {
                        parent[2 * next + 1] = std::int16_t(state);
                        afterWeak.push_back(2 * next + 1);
                    }
                };
                links.forEachLinked(state / 2, false, reached);
            }
            std::swap(layer, afterWeak);
        }
        return true;
    }

    std::optional<Found> shortestFrom(
        const Candidates &marks, LinkTable &links, int start, ChainKind kind, int maxStrong)
    {
        std::optional<Found> first;
        chainsFrom(marks, links, start, kind, maxStrong, [&](Found &&found) {
            first = std::move(found);
            return false;
        });
        return first;
    }

    // Calls tryFrom(start) on every node a chain of the kind may start from, while it returns
    // true; returns whether it always did.
    template<typename TryFrom>
    bool eachStart(const Candidates &marks, ChainKind kind, TryFrom &&tryFrom)
    {
        for (int cell = 0; cell < CellCount; ++cell) {
            for (int digit : digitsOf(marks[cell])) {
                if (!tryFrom(nodeOf(cell, digit)))
                    return false;
            }
        }
        for (int group = SingleNodeCount; kind == ChainKind::Grouped && group < GroupedNodeCount;
             ++group) {
            if (cellsOf(marks, group).count >= 2 && !tryFrom(group))
                return false;
        }
        return true;
    }

    int lineOf(int a, int b) // 0 row, 1 column, 2 box only
    {
        return rowOf(a) == rowOf(b) ? 0 : colOf(a) == colOf(b) ? 1 : 2;
    }

    Technique techniqueOf(const Found &found, ChainKind kind, const Candidates &marks)
    {
        const auto &n = found.nodes;
        if (kind == ChainKind::SingleDigit && n.size() == 4) {
            const int first = lineOf(cellOfNode(n[0]), cellOfNode(n[1]));
            const int second = lineOf(cellOfNode(n[2]), cellOfNode(n[3]));
            if (first == second && first != 2)
                return Technique::Skyscraper;
            const bool kite
                = first != 2 && second != 2 && boxOf(cellOfNode(n[1])) == boxOf(cellOfNode(n[2]));
            return kite ? Technique::TwoStringKite : Technique::TurbotFish;
        }
        if (kind == ChainKind::SingleDigit)
            return Technique::XChain;
        if (kind == ChainKind::RemotePair)
            return Technique::RemotePairs;
        if (kind == ChainKind::Bivalue) {
            const DigitSet pair = marks[cellOfNode(n[0])];
            const bool remote = std::all_of(
                n.begin(), n.end(), [&](int node) { return marks[cellOfNode(node)] == pair; });
            return remote ? Technique::RemotePairs : Technique::XyChain;
        }
        const bool grouped = std::any_of(n.begin(), n.end(), isGroup);
        if (grouped)
            return found.loop ? Technique::GroupedNiceLoop : Technique::GroupedAic;
        return found.loop ? Technique::ContinuousNiceLoop : Technique::Aic;
    }

    Step stepOf(const Candidates &marks, const Found &found, Technique technique)
    {
        Step step { technique, {}, {}, {}, std::nullopt, found.gone };
        std::vector<int> nodes = found.nodes;
        if (found.loop)
            nodes.push_back(nodes.front()); // its closing weak link
        Chain chain;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const NodeCells cells = cellsOf(marks, nodes[i]);
            const int digit = digitOfAnyNode(nodes[i]);
            chain.nodes.push_back({ { cells.begin(), cells.end() }, digit });
            if (i > 0)
                chain.links.push_back(i % 2 == 1 ? LinkKind::Strong : LinkKind::Weak);
            step.cells.insert(step.cells.end(), cells.begin(), cells.end());
            step.digits.push_back(digit);
        }
        for (auto *list : { &step.cells, &step.digits }) {
            std::sort(list->begin(), list->end());
            list->erase(std::unique(list->begin(), list->end()), list->end());
        }
        step.chains.push_back(std::move(chain));
        return step;
    }

} // namespace

bool findChain(const Candidates &marks, ChainKind kind, int maxStrong, StepFound found)
{
    std::optional<Found> best;
    LinkTable links(marks, kind);
    eachStart(marks, kind, [&](int start) {
        const int bound = best ? int(best->nodes.size()) / 2 - 1 : maxStrong;
        auto shortest = shortestFrom(marks, links, start, kind, bound);
        if (shortest && (!best || shortest->nodes.size() < best->nodes.size()))
            best = std::move(shortest);
        return true;
    });
    if (!best)
        return true;
    if (!found(stepOf(marks, *best, techniqueOf(*best, kind, marks))))
        return false;
    // Then every other chain, start by start, each start's shortest first.
    return eachStart(marks, kind, [&](int start) {
        return chainsFrom(marks, links, start, kind, maxStrong, [&](Found &&chain) {
            return chain.nodes == best->nodes
                || found(stepOf(marks, chain, techniqueOf(chain, kind, marks)));
        });
    });
}

} // namespace solver

namespace solver {

// Chain lengths, in strong links, past which a person would not follow a chain.
bool findSingleDigitPattern(const Grid &, const Candidates &marks, StepFound found)
{
    return findChain(marks, ChainKind::SingleDigit, 2, found);
}

bool findXChain(const Grid &, const Candidates &marks, StepFound found)
{
    return findChain(marks, ChainKind::SingleDigit, 6, found);
}

bool findXyChain(const Grid &, const Candidates &marks, StepFound found)
{
    return findChain(marks, ChainKind::Bivalue, 8, found);
}

// Tried before the single-digit patterns and X-chains: each digit of a remote pair is one.
bool findRemotePairs(const Grid &, const Candidates &marks, StepFound found)
{
    return findChain(marks, ChainKind::RemotePair, 8, found);
}

bool findAic(const Grid &, const Candidates &marks, StepFound found)
{
    return findChain(marks, ChainKind::Any, 6, found);
}

// Up to ten strong links: the discontinuous nice loops a solver meets before any forcing chain
// run to nine, and a breadth-first search visits each node once whatever the length.
bool findGroupedAic(const Grid &, const Candidates &marks, StepFound found)
{
    return findChain(marks, ChainKind::Grouped, 10, found);
}

} // namespace solver
