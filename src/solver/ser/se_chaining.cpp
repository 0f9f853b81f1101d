#include "ser/se_chaining.h"

#include "ser/se_ladder.h"
#include "ser/se_proof.h"
#include "ser/se_propagation.h"
#include "ser/se_scale.h"
#include "ser/se_units.h"

namespace solver::se {
namespace {

    template<typename Visit>
    void forEachMark(const Candidates &marks, int fewest, Visit &&visit)
    {
        for (int cell = 0; cell < CellCount; ++cell) {
            if (digitCount(marks[cell]) >= fewest)
                forEachDigit(marks[cell], [&](int digit) { visit(cell, digit); });
        }
    }

    // An assumption that leads back to its own opposite, through links of one kind or both.
    std::optional<Proof> forcingChains(const Candidates &marks, bool bothKinds)
    {
        Easiest easiest(bothKinds ? MixedChain : OneKindChain);
        const Links links { bothKinds, true, false, false };
        forEachMark(marks, 2, [&](int cell, int digit) {
            for (bool on : { true, false }) {
                const int start = potentialOf(cell, digit, on);
                const Propagation found = propagate(marks, start, links);
                if (found.implied.has(conjugate(start)))
                    easiest.offer(found.implied.ancestorCount(conjugate(start)), conjugate(start));
            }
        });
        return easiest.best();
    }

    int contradictionLength(const Propagation &found)
    {
        return found.implied.ancestorCount(found.contradiction->first)
            + found.implied.ancestorCount(found.contradiction->second);
    }

    // One digit's marks only, each struck mark striking on: an assumption that clashes.
    std::optional<Proof> nishio(const Candidates &marks)
    {
        Easiest easiest(Nishio);
        forEachMark(marks, 2, [&](int cell, int digit) {
            for (bool on : { true, false }) {
                const int start = potentialOf(cell, digit, on);
                const Propagation found = propagate(marks, start, { false, true, true, true });
                if (found.contradiction)
                    easiest.offer(contradictionLength(found), conjugate(start));
            }
        });
        return easiest.best();
    }

} // namespace

std::optional<RatedStep> easiestChain(const Grid &, const Candidates &marks)
{
    std::optional<Proof> proof = forcingChains(marks, false);
    if (!proof)
        proof = forcingChains(marks, true);
    if (!proof)
        proof = nishio(marks);
    if (!proof)
        proof = multipleChains(marks, false);
    if (!proof)
        proof = multipleChains(marks, true);
    if (!proof)
        return std::nullopt;
    const int cell = cellOfPotential(proof->target);
    const int digit = digitOfPotential(proof->target);
    if (isOn(proof->target))
        return placing(proof->difficulty, cell, digit);
    RatedStep rated = striking(proof->difficulty, Technique::ForcingNet);
    rated.step.eliminations = { { cell, digit } };
    return rated;
}

} // namespace solver::se
