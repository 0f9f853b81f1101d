#include "ser/se_scale.h"
#include "ser/se_steps.h"
#include "ser/se_units.h"

#include <algorithm>

// SE's aligned pair exclusion: two cells, and the bivalue cells that see both;
// a pair of digits for the two is ruled out when the cells see each other and
// the digits are the same, or when a bivalue cell holds only those two. A digit
// of either cell in no pair left is struck.
namespace solver::se {
namespace {

    // The bivalue cells that see `cell`, for a cell of two digits or more;
    // none when a peer has one digit left (SE then takes the single).
    std::vector<int> excluders(const Candidates &marks, int cell)
    {
        std::vector<int> found;
        if (digitCount(marks[cell]) < 2)
            return found;
        for (int peer : Units.peers[cell]) {
            if (digitCount(marks[peer]) == 1)
                return {};
            if (digitCount(marks[peer]) == 2)
                found.push_back(peer);
        }
        return found;
    }

    bool allowed(const Candidates &marks, int first, int second, int a, int b,
        const std::vector<int> &common)
    {
        if (a == b && seesEachOther(first, second))
            return false;
        const DigitSet pair = DigitSet(digitBit(a) | digitBit(b));
        return std::none_of(
            common.begin(), common.end(), [&](int cell) { return (marks[cell] & ~pair) == 0; });
    }

    std::vector<Elimination> excluded(
        const Candidates &marks, int first, int second, const std::vector<int> &common)
    {
        DigitSet firstLeft = 0;
        DigitSet secondLeft = 0;
        forEachDigit(marks[first], [&](int a) {
            forEachDigit(marks[second], [&](int b) {
                if (allowed(marks, first, second, a, b, common)) {
                    firstLeft |= digitBit(a);
                    secondLeft |= digitBit(b);
                }
            });
        });
        std::vector<Elimination> struck;
        forEachDigit(DigitSet(marks[first] & ~firstLeft), [&](int d) {
            struck.push_back({ first, d });
        });
        forEachDigit(DigitSet(marks[second] & ~secondLeft), [&](int d) {
            struck.push_back({ second, d });
        });
        return struck;
    }

} // namespace

std::optional<RatedStep> findAlignedPairExclusion(const Grid &, const Candidates &marks)
{
    std::vector<std::vector<int>> seen(CellCount);
    for (int cell = 0; cell < CellCount; ++cell)
        seen[cell] = excluders(marks, cell);
    for (int second = 1; second < CellCount; ++second) {
        for (int first = 0; first < second && !seen[second].empty(); ++first) {
            std::vector<int> common;
            std::set_intersection(seen[first].begin(), seen[first].end(), seen[second].begin(),
                seen[second].end(), std::back_inserter(common));
            if (common.size() < 2)
                continue;
            std::vector<Elimination> struck = excluded(marks, first, second, common);
            if (struck.empty())
                continue;
            RatedStep rated = striking(AlignedPairExclusion, Technique::ForcingNet);
            rated.step.eliminations = std::move(struck);
            return rated;
        }
    }
    return std::nullopt;
}

} // namespace solver::se
