#include "describe_text.h"
#include "translation.h"

// The sentence of a chain: what follows, link by link, if its first node is
// false; so one of its ends is true, and what sees both goes.
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    std::string nodeText(const ChainNode &node, bool holds)
    {
        return fill(holds ? translate("Step", "%1 is %2") : translate("Step", "%1 is not %2"),
            { joinWithOr(cellNames(node.cells)), std::to_string(node.digit) });
    }

    // "3 goes from r1c5, r5c1; 7 goes from r1c5"
    std::string eliminated(const Step &step)
    {
        std::string text;
        for (int digit = 1; digit <= DigitCount; ++digit) {
            std::vector<int> cells;
            for (const Elimination &gone : step.eliminations) {
                if (gone.digit == digit)
                    cells.push_back(gone.cell);
            }
            if (cells.empty())
                continue;
            const std::string gone = fill(translate("Step", "%1 goes from %2"),
                { std::to_string(digit), joinWithCommas(cellNames(cells)) });
            text = text.empty() ? gone : fill("%1; %2", { text, gone });
        }
        return text;
    }

} // namespace

std::string describeChain(const Step &step)
{
    const Chain &chain = step.chains.front();
    std::string text = fill(translate("Step", "if %1"), { nodeText(chain.nodes.front(), false) });
    // After a strong link the node holds; after a weak one it does not.
    for (std::size_t i = 1; i < chain.nodes.size(); ++i)
        text = fill(i == 1 ? "%1, %2" : translate("Step", "%1, so %2"),
            { text, nodeText(chain.nodes[i], chain.links[i - 1] == LinkKind::Strong) });
    return fill(translate("Step", "%1; so %2 or %3: %4"),
        { text, nodeText(chain.nodes.front(), true), nodeText(chain.nodes.back(), true),
            eliminated(step) });
}

} // namespace solver
