/*
 * Builds a digit's clusters: each cell's strong-link partners are gathered per row, column and
 * box, then each group of linked cells is coloured breadth first. A cluster with an odd loop is
 * dropped. The other helpers work on clusters that clustersOf has made: swapped flips the colours,
 * seeingBoth finds marks that see both colour sets (their sorted order allows binary search), and
 * addClusters turns clusters into a Step's cells, sets and chains.
 */
#include "techniques/colouring/clusters.h"

#include "techniques/group_places.h"
#include "techniques/units.h"

#include <algorithm>

namespace solver {
namespace {

    // Each cell's partners: the other place of the digit in each group that holds it twice.
    using Partners = std::array<std::array<int, 3>, CellCount>;

    // There is one slot per kind of group, holding -1 when that group has no link. A cell lies in
    // just one row, one column and one box, so a pair never overwrites another pair's slot.
    Partners partnersOf(const Candidates &marks, int digit)
    {
        Partners partners;
        for (auto &cell : partners)
            cell.fill(-1);
        for (int unit = 0; unit < UnitCount; ++unit) {
            const std::uint16_t places = digitPlaces(marks, unit, digit);
            if (placeCount(places) != 2)
                continue;
            const GroupCells pair = placeCells(unit, places);
            // With nine units per kind, unit 20 gives 20 / 9 = 2, the box slot.
            const int kind = unit / BoardSize; // row, column or box
            partners[std::size_t(pair[0])][std::size_t(kind)] = pair[1];
            partners[std::size_t(pair[1])][std::size_t(kind)] = pair[0];
        }
        return partners;
    }

    // Colours the cluster of `start`, breadth first; false if two cells of one colour are linked.
    bool colourFrom(
        int start, const Partners &partners, std::array<int, CellCount> &colour, Cluster &cluster)
    {
        std::vector<int> queue { start };
        colour[std::size_t(start)] = 0;
        // Finding a same-coloured partner marks an odd loop, but the scan goes on so every cell of
        // the cluster is still coloured. Without that, clustersOf would start a new cluster from
        // one of its cells.
        bool evenLoops = true;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const int cell = queue[next];
            const int own = colour[std::size_t(cell)];
            cluster.colours[std::size_t(own)].push_back(cell);
            for (int partner : partners[std::size_t(cell)]) {
                if (partner < 0)
                    continue;
                if (colour[std::size_t(partner)] == own)
                    evenLoops = false;
                // A cell is queued only once, so links gets one entry for each cell but the start.
                if (colour[std::size_t(partner)] >= 0)
                    continue;
                colour[std::size_t(partner)] = 1 - own;
                queue.push_back(partner);
                cluster.links.push_back(
                    own == 0 ? std::array { cell, partner } : std::array { partner, cell });
            }
        }
        // seeingBoth searches these lists with binary_search, so they must be sorted.
        for (auto &cells : cluster.colours)
            std::sort(cells.begin(), cells.end());
        return evenLoops;
    }

} // namespace

std::vector<Cluster> clustersOf(const Candidates &marks, int digit)
{
    const Partners partners = partnersOf(marks, digit);
    std::array<int, CellCount> colour;
    colour.fill(-1);
    std::vector<Cluster> clusters;
    for (int cell = 0; cell < CellCount; ++cell) {
        const auto &own = partners[std::size_t(cell)];
        const bool linked = std::any_of(own.begin(), own.end(), [](int p) { return p >= 0; });
        // A lone mark with no strong link forms no cluster, and a coloured cell already belongs to
        // an earlier one.
        if (!linked || colour[std::size_t(cell)] >= 0)
            continue;
        Cluster cluster;
        // A dropped cluster's cells keep their colours, so they are skipped in later passes.
        if (colourFrom(cell, partners, colour, cluster))
            clusters.push_back(std::move(cluster));
    }
    return clusters;
}

bool anySees(const std::vector<int> &cells, const std::vector<int> &others)
{
    for (int a : cells)
        for (int b : others)
            if (seesEachOther(a, b))
                return true;
    return false;
}

Cluster swapped(Cluster cluster)
{
    std::swap(cluster.colours[0], cluster.colours[1]);
    for (auto &link : cluster.links)
        std::swap(link[0], link[1]);
    return cluster;
}

std::vector<Elimination> seeingBoth(const Candidates &marks, int digit,
    const std::vector<int> &first, const std::vector<int> &second)
{
    const auto holds = [](const std::vector<int> &cells, int cell) {
        return std::binary_search(cells.begin(), cells.end(), cell);
    };
    std::vector<Elimination> gone;
    for (int cell = 0; cell < CellCount; ++cell) {
        // Cells of either set are left out, so only marks off the colours can be struck.
        if (!(marks[cell] & digitBit(digit)) || holds(first, cell) || holds(second, cell))
            continue;
        if (anySees({ cell }, first) && anySees({ cell }, second))
            gone.push_back({ cell, digit });
    }
    return gone;
}

void addClusters(Step &step, const std::vector<Cluster> &clusters)
{
    for (const Cluster &cluster : clusters) {
        for (const auto &cells : cluster.colours) {
            step.cells.insert(step.cells.end(), cells.begin(), cells.end());
            // Each colour becomes one set, in order: the first cluster's two colours, then the
            // second's.
            step.sets.push_back(cells);
        }
        for (const auto &link : cluster.links)
            step.chains.push_back(
                { { { { link[0] }, step.digits.front() }, { { link[1] }, step.digits.front() } },
                    { LinkKind::Strong } });
    }
    std::sort(step.cells.begin(), step.cells.end());
}

} // namespace solver
