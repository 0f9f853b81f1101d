#include "techniques/colouring/clusters.h"
#include "techniques/finders.h"
#include "techniques/units.h"

// Simple colouring: one cluster of a digit. A trap strikes the digit where a
// cell sees both colours, since one of them is true; a wrap strikes a colour
// whose two cells share a group, since they cannot both hold the digit.
// Every wrap is told first, then every trap, as the ladder orders them: a
// trap strikes no cell of its cluster, so a wrap is not a trap too.
namespace solver {
namespace {

    Step stepOf(Technique technique, int digit, const Cluster &cluster)
    {
        Step step { technique, {}, { digit }, {}, std::nullopt, {} };
        addClusters(step, { cluster });
        return step;
    }

    // The first group that holds two cells of the colour, or -1.
    int wrappedUnit(const std::vector<int> &colour)
    {
        for (std::size_t i = 0; i < colour.size(); ++i)
            for (std::size_t j = i + 1; j < colour.size(); ++j)
                for (int unit : Units.ofCell[colour[i]])
                    if (inUnit(colour[j], unit))
                        return unit;
        return -1;
    }

    bool trapsOf(const Candidates &marks, int digit, const Cluster &cluster, StepFound found)
    {
        std::vector<Elimination> gone
            = seeingBoth(marks, digit, cluster.colours[0], cluster.colours[1]);
        if (gone.empty())
            return true;
        Step step = stepOf(Technique::SimpleColouringTrap, digit, cluster);
        step.eliminations = std::move(gone);
        return found(std::move(step));
    }

    // The colour that wraps becomes colour 0, the one the step strikes.
    bool wrapOf(int digit, const Cluster &cluster, StepFound found)
    {
        for (int colour = 0; colour < 2; ++colour) {
            const int unit = wrappedUnit(cluster.colours[std::size_t(colour)]);
            if (unit < 0)
                continue;
            Step step = stepOf(
                Technique::SimpleColouringWrap, digit, colour == 0 ? cluster : swapped(cluster));
            step.units = { unit };
            for (int cell : step.sets[0])
                step.eliminations.push_back({ cell, digit });
            return found(std::move(step));
        }
        return true;
    }

} // namespace

bool findSimpleColouring(const Grid &, const Candidates &marks, StepFound found)
{
    std::vector<Cluster> clusters[DigitCount + 1];
    for (int digit = 1; digit <= DigitCount; ++digit) {
        clusters[digit] = clustersOf(marks, digit);
        for (const Cluster &cluster : clusters[digit])
            if (!wrapOf(digit, cluster, found))
                return false;
    }
    for (int digit = 1; digit <= DigitCount; ++digit)
        for (const Cluster &cluster : clusters[digit])
            if (!trapsOf(marks, digit, cluster, found))
                return false;
    return true;
}

} // namespace solver
