#include "ser/se_proof.h"
#include "ser/se_scale.h"

#include "techniques/units.h"

#include <algorithm>

// SE's loops: from a mark on, links that come back to it, of one kind (a
// digit's places, or bivalue cells) or both; a mark outside the loop that sees
// one of its marks on and one off, of its digit, is struck.
namespace solver::se {
namespace {

    struct LoopNode
    {
        int potential;
        int parent; // the node it follows from, -1 for the start
    };

    class LoopSearch
    {
    public:
        LoopSearch(const Candidates &marks, Links links)
            : marks_(marks)
            , links_(links)
        { }

        // Each node that closes a loop back on `start`.
        std::vector<int> loopsFrom(int start);
        const std::vector<LoopNode> &nodes() const { return nodes_; }

    private:
        bool isAncestor(int node, int potential) const
        {
            for (int n = nodes_[node].parent; n >= 0; n = nodes_[n].parent) {
                if (nodes_[n].potential == potential)
                    return true;
            }
            return false;
        }
        int add(int potential, int parent)
        {
            nodes_.push_back({ potential, parent });
            return int(nodes_.size()) - 1;
        }

        // What the mark implies at once, looked up once for all the starts: nodes are many.
        const std::vector<int> &implied(int potential)
        {
            if (!implied_[potential])
                implied_[potential] = &impliedAtOnce(marks_, potential, links_);
            return *implied_[potential];
        }

        const Candidates &marks_;
        Links links_;
        std::vector<LoopNode> nodes_;
        std::vector<const std::vector<int> *> implied_
            = std::vector<const std::vector<int> *>(PotentialCount);
        // Of one start's search, kept for the next: the marks on reached, and the
        // nodes of its marks on, then of its marks off, one length at a time.
        std::vector<char> reached_ = std::vector<char>(PotentialCount);
        std::vector<int> ons_;
        std::vector<int> offs_;
    };

    // As SE walks it: every mark on in turn, then every mark off; a mark off is
    // walked again by each route that does not pass through it already.
    std::vector<int> LoopSearch::loopsFrom(int start)
    {
        nodes_.clear();
        std::fill(reached_.begin(), reached_.end(), 0);
        std::vector<int> &ons = ons_;
        std::vector<int> &offs = offs_;
        ons.assign(1, add(start, -1));
        offs.clear();
        std::vector<int> closing;
        reached_[start] = 1;
        for (int length = 2; !ons.empty() || !offs.empty(); length += 2) {
            for (int on : ons) {
                for (int off : implied(nodes_[on].potential)) {
                    if (!isAncestor(on, off))
                        offs.push_back(add(off, on));
                }
            }
            ons.clear();
            for (int off : offs) {
                for (int on : implied(nodes_[off].potential)) {
                    if (length >= 4 && on == start)
                        closing.push_back(add(on, off));
                    if (!reached_[on]) {
                        reached_[on] = 1;
                        ons.push_back(add(on, off));
                    }
                }
            }
            offs.clear();
        }
        return closing;
    }

    // The loop's marks from its closing node back to (not including) its start.
    std::vector<int> loopMarks(const std::vector<LoopNode> &nodes, int closing)
    {
        std::vector<int> loop;
        for (int n = closing; nodes[n].parent >= 0; n = nodes[n].parent)
            loop.push_back(nodes[n].potential);
        return loop;
    }

    std::vector<int> struckByLoop(const Candidates &marks, const std::vector<int> &loop)
    {
        std::vector<char> inLoop(CellCount);
        for (int potential : loop)
            inLoop[cellOfPotential(potential)] = 1;
        std::vector<char> seesOn(PotentialCount);
        std::vector<char> seesOff(PotentialCount);
        for (int potential : loop) {
            const int digit = digitOfPotential(potential);
            for (int peer : Units.peers[cellOfPotential(potential)]) {
                if (!inLoop[peer] && (marks[peer] & digitBit(digit)))
                    (isOn(potential) ? seesOn : seesOff)[potentialOf(peer, digit, false)] = 1;
            }
        }
        std::vector<int> struck;
        for (int potential = 0; potential < PotentialCount; ++potential) {
            if (seesOn[potential] && seesOff[potential])
                struck.push_back(potential);
        }
        return struck;
    }

} // namespace

void offerLoops(const Candidates &marks, Easiest &easiest)
{
    for (const Links links :
        { Links { false, true }, Links { true, false }, Links { true, true } }) {
        const double base = links.cells && links.groups ? MixedChain : OneKindLoop;
        LoopSearch search(marks, links);
        for (int cell = 0; cell < CellCount; ++cell) {
            const int count = digitCount(marks[cell]);
            if (count < 2 || (!links.groups && count > 2))
                continue; // a loop of bivalue cells starts in one
            forEachDigit(marks[cell], [&](int digit) {
                for (int closing : search.loopsFrom(potentialOf(cell, digit, true))) {
                    const std::vector<int> loop = loopMarks(search.nodes(), closing);
                    std::vector<int> struck = struckByLoop(marks, loop);
                    if (!struck.empty())
                        easiest.offer(base, int(loop.size()), std::move(struck));
                }
            });
        }
    }
}

} // namespace solver::se
