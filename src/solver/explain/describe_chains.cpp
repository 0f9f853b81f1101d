#include "explain/family_sentences.h"
#include "explain/sentence_parts.h"
#include "translation.h"

// The sentence of a chain: what follows, link by link, if its first node is
// false; so one of its ends is true, and what sees both goes.
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    // "r1c2 is 5", "r1c2 or r1c3 is 5", "r1c2 is not 5", "none of r1c2 and r1c3 is 5"
    std::string nodeText(const ChainNode &node, bool holds)
    {
        const std::string digit = std::to_string(node.digit);
        if (node.cells.size() > 1 && !holds)
            return fill(translate("Step", "none of %1 is %2"),
                { joinWithAnd(cellNames(node.cells)), digit });
        return fill(holds ? translate("Step", "%1 is %2") : translate("Step", "%1 is not %2"),
            { joinWithOr(cellNames(node.cells)), digit });
    }

    // "if r1c1 is not 5, r1c2 is 5, so r3c2 is not 5, ..."
    std::string walk(const Chain &chain)
    {
        std::string text
            = fill(translate("Step", "if %1"), { nodeText(chain.nodes.front(), false) });
        // After a strong link the node holds; after a weak one it does not.
        for (std::size_t i = 1; i < chain.nodes.size(); ++i)
            text = fill(i == 1 ? "%1, %2" : translate("Step", "%1, so %2"),
                { text, nodeText(chain.nodes[i], chain.links[i - 1] == LinkKind::Strong) });
        return text;
    }

} // namespace

std::string describeChain(const Step &step)
{
    const Chain &chain = step.chains.front();
    return fill(translate("Step", "%1; so %2 or %3: %4"),
        { walk(chain), nodeText(chain.nodes.front(), true), nodeText(chain.nodes.back(), true),
            eliminationsByDigit(step) });
}

// The chain comes back to the start's being false, and reads as well the other way round.
std::string describeLoop(const Step &step)
{
    return fill(translate("Step",
                    "%1; the loop closes, so of each two of its nodes that a link joins one is "
                    "true: %2"),
        { walk(step.chains.front()), eliminationsByDigit(step) });
}

} // namespace solver
