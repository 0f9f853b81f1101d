#include "ser/se_proof.h"
#include "ser/se_scale.h"
#include "ser/se_steps.h"
#include "ser/se_units.h"

#include <algorithm>
#include <map>

// SE's multiple and dynamic chains: what follows from each digit of a cell,
// or each place of a digit in a group, whatever the case; and, dynamic, what
// clashes or follows from a mark both on and off.
namespace solver::se {
namespace {

    class Chains
    {
    public:
        Chains(const Candidates &marks, bool dynamic)
            : marks_(marks)
            , links_ { true, true, dynamic, true }
            , easiest_(dynamic ? DynamicChains : MultipleChains)
        { }

        const Propagation &from(int start)
        {
            auto found = known_.find(start);
            if (found == known_.end())
                found = known_.emplace(start, propagate(marks_, start, links_)).first;
            return found->second;
        }

        // What every case implies: each mark with the sum of its chains' lengths.
        void agreeing(const std::vector<int> &starts)
        {
            std::vector<const Implications *> cases;
            for (int start : starts)
                cases.push_back(&from(start).implied);
            for (int target : cases.front()->found()) {
                const bool everywhere = std::all_of(cases.begin(), cases.end(),
                    [target](const Implications *implied) { return implied->has(target); });
                if (!everywhere)
                    continue;
                int complexity = 0;
                for (const Implications *implied : cases)
                    complexity += implied->ancestorCount(target);
                easiest_.offer(complexity, target);
            }
        }

        void clash(int start)
        {
            const Propagation &found = from(start);
            if (found.contradiction) {
                easiest_.offer(found.implied.ancestorCount(found.contradiction->first)
                        + found.implied.ancestorCount(found.contradiction->second),
                    conjugate(start));
            }
        }

        const Candidates &marks() const { return marks_; }
        bool dynamic() const { return links_.dynamic; }
        const std::optional<Proof> &best() const { return easiest_.best(); }

    private:
        const Candidates &marks_;
        Links links_;
        Easiest easiest_;
        std::map<int, Propagation> known_;
    };

    // Each group of the cell where the digit has two places or more, looked at
    // from its first place only.
    void fromGroups(Chains &chains, int cell, int digit)
    {
        for (int k = 0; k < 3; ++k) {
            const int unit = Units.ofCell[cell][k];
            const unsigned places = placesIn(chains.marks(), unit, digit);
            if (placeCount(places) < 2 || cellOf(unit, places) != cell)
                continue;
            std::vector<int> starts;
            for (int p = 0; p < BoardSize; ++p) {
                if (places >> p & 1u)
                    starts.push_back(potentialOf(Units.cells[unit][p], digit, true));
            }
            chains.agreeing(starts);
        }
    }

    void fromCell(Chains &chains, int cell)
    {
        const DigitSet digits = chains.marks()[cell];
        std::vector<int> starts;
        forEachDigit(digits, [&](int digit) {
            const int on = potentialOf(cell, digit, true);
            starts.push_back(on);
            if (chains.dynamic()) {
                chains.clash(on);
                chains.clash(conjugate(on));
                if (digitCount(digits) >= 3)
                    chains.agreeing({ on, conjugate(on) });
            }
            fromGroups(chains, cell, digit);
        });
        chains.agreeing(starts);
    }

} // namespace

std::optional<Proof> multipleChains(const Candidates &marks, bool dynamic)
{
    Chains chains(marks, dynamic);
    for (int cell = 0; cell < CellCount; ++cell) {
        if (digitCount(marks[cell]) >= (dynamic ? 2 : 3))
            fromCell(chains, cell);
    }
    return chains.best();
}

} // namespace solver::se
