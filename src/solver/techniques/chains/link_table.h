#pragma once

#include "techniques/chains/chain_groups.h"

#include <array>
#include <vector>

// The links of each node for one kind of chain on one position, worked out
// the first time the search comes to the node: the search runs from every
// start over the same links.
namespace solver::chain {

class LinkTable
{
public:
    LinkTable(const Candidates &marks, ChainKind kind)
        : marks_(marks)
        , kind_(kind)
    {
        for (auto &spans : spans_)
            spans.fill({ -1, 0 });
    }

    // Calls visit(next) for each node linked to `node`, strongly or weakly, as the
    // links of chain_links.h and chain_groups.h give them.
    template<typename Visit>
    void forEachLinked(int node, bool strong, Visit &&visit)
    {
        Span &span = spans_[strong][node];
        if (span.first < 0)
            span = linksOf(node, strong);
        for (int i = 0; i < span.count; ++i)
            visit(targets_[std::size_t(span.first + i)]);
    }

private:
    struct Span
    {
        int first;
        int count;
    };

    Span linksOf(int node, bool strong)
    {
        const int first = int(targets_.size());
        const auto add = [&](int next) { targets_.push_back(next); };
        if (kind_ == ChainKind::Grouped)
            strong ? forEachGroupedStrong(marks_, node, add)
                   : forEachGroupedWeak(marks_, node, add);
        else
            strong ? forEachStrong(marks_, node, kind_, add)
                   : forEachWeak(marks_, node, kind_, add);
        return { first, int(targets_.size()) - first };
    }

    const Candidates &marks_;
    ChainKind kind_;
    std::array<std::array<Span, GroupedNodeCount>, 2> spans_; // weak, then strong
    std::vector<int> targets_;
};

} // namespace solver::chain
