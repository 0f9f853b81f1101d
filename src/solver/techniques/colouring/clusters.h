#pragma once

#include "grid.h"
#include "step.h"

#include <array>
#include <vector>

// A digit's clusters: its marks joined by strong links (the only two places
// of the digit in a group), each cluster coloured in two colours so that the
// two ends of every link differ. One colour of a cluster holds the digit, the
// other does not.
namespace solver {

struct Cluster
{
    std::array<std::vector<int>, 2> colours; // the cells of each colour, ascending
    // The links that reached each cell as the cluster was coloured, one per
    // cell but the first: a colour-0 cell, then a colour-1 cell.
    std::vector<std::array<int, 2>> links;
};

// The clusters of the digit, by their first cell; a cluster whose links close
// an odd loop (a position with no solution) is left out.
std::vector<Cluster> clustersOf(const Candidates &marks, int digit);

// Does any cell of `cells` see any cell of `others`?
bool anySees(const std::vector<int> &cells, const std::vector<int> &others);

// The cluster with its colours swapped.
Cluster swapped(Cluster cluster);

// The marks of the digit outside the clusters' cells that see a cell of each
// of the two sets of cells, by ascending cell.
std::vector<Elimination> seeingBoth(const Candidates &marks, int digit,
    const std::vector<int> &first, const std::vector<int> &second);

// The step's cells, chains (one a link, its colour-0 cell first, so the
// board tints the two colours apart) and colours (Step::sets) from the clusters.
void addClusters(Step &step, const std::vector<Cluster> &clusters);

} // namespace solver
