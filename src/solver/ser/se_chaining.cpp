/*
 * Tries Sudoku Explainer's chain kinds in a fixed order and stops at the first kind that yields a
 * proof. Within one kind, every candidate proof is offered to an Easiest, which keeps the
 * cheapest, and its best() is the proof for that kind. The chosen proof becomes a placement when
 * its first target is an on potential. Otherwise it becomes eliminations, one for each of its
 * targets.
 */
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
            // With fewest set to 2, solved cells and empty cells are skipped, so only open marks
            // are assumed.
            if (digitCount(marks[cell]) >= fewest)
                forEachDigit(marks[cell], [&](int digit) { visit(cell, digit); });
        }
    }

    // An assumption that leads back to its own opposite, through links of one kind or both.
    void offerForcingChains(const Candidates &marks, bool bothKinds, Easiest &easiest)
    {
        const Links links { bothKinds, true, false, false };
        forEachMark(marks, 2, [&](int cell, int digit) {
            // Each mark is assumed both true and false, so a chain starting from either assumption
            // can be found.
            for (bool on : { true, false }) {
                const int start = potentialOf(cell, digit, on);
                const Propagation found = propagate(marks, start, links);
                // An assumption that implies its own conjugate is false, so the conjugate is
                // proven. The step's length is the number of ancestors leading to that conjugate.
                if (found.implied.has(conjugate(start)))
                    easiest.offer(bothKinds ? MixedChain : OneKindChain,
                        found.implied.ancestorCount(conjugate(start)), { conjugate(start) });
            }
        });
    }

    // SE sorts the loops and forcing chains of every kind together.
    std::optional<Proof> forcingChainsAndLoops(const Candidates &marks)
    {
        Easiest easiest(OneKindChain);
        offerForcingChains(marks, false, easiest);
        offerForcingChains(marks, true, easiest);
        offerLoops(marks, easiest);
        return easiest.best();
    }

    int contradictionLength(const Propagation &found)
    {
        // A clash involves two potentials, so the length counts the ancestors of both sides.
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
    std::optional<Proof> proof = forcingChainsAndLoops(marks);
    // Each later kind runs only when every earlier one found nothing, which keeps SE's order of
    // trying them.
    if (!proof)
        proof = nishio(marks);
    if (!proof)
        proof = multipleChains(marks, false);
    if (!proof)
        proof = multipleChains(marks, true);
    if (!proof)
        return std::nullopt;
    const int first = proof->targets.front();
    // Only the first target decides the kind of step: an on target places one digit and nothing
    // else.
    if (isOn(first))
        return placing(proof->difficulty, cellOfPotential(first), digitOfPotential(first));
    RatedStep rated = striking(proof->difficulty, Technique::ForcingNet);
    for (int target : proof->targets)
        rated.step.eliminations.push_back({ cellOfPotential(target), digitOfPotential(target) });
    return rated;
}

} // namespace solver::se
