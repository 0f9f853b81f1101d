#include "techniques/finders.h"
#include "techniques/seen_by_all.h"
#include "techniques/units.h"

#include <algorithm>
#include <span>

// WXYZ-wing: four cells, a pivot and three it sees, that hold four digits
// between them. Each digit but one (z) lies only in cells that all see each
// other, so at most one cell holds it; four cells need four digits, so one of
// the cells that may hold z is z, and z goes from what sees them all.
namespace solver {
namespace {

    bool allSeeEachOther(const std::vector<int> &cells)
    {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            for (std::size_t j = i + 1; j < cells.size(); ++j) {
                if (!seesEachOther(cells[i], cells[j]))
                    return false;
            }
        }
        return true;
    }

    // The one digit whose cells do not all see each other, or 0.
    int freeDigit(const Candidates &marks, const std::array<int, 4> &cells, DigitSet digits)
    {
        int free = 0;
        for (int digit : digitsOf(digits)) {
            std::vector<int> holders;
            for (int cell : cells) {
                if (marks[cell] & digitBit(digit))
                    holders.push_back(cell);
            }
            if (!allSeeEachOther(holders)) {
                if (free != 0)
                    return 0;
                free = digit;
            }
        }
        return free;
    }

    std::optional<Step> wingAt(const Candidates &marks, const std::array<int, 4> &cells)
    {
        DigitSet digits = 0;
        for (int cell : cells)
            digits |= marks[cell];
        const int z = digitCount(digits) == 4 ? freeDigit(marks, cells, digits) : 0;
        if (z == 0)
            return std::nullopt;
        std::array<int, 4> holders;
        int holderCount = 0;
        for (int cell : cells) {
            if (marks[cell] & digitBit(z))
                holders[holderCount++] = cell;
        }
        std::vector<Elimination> gone
            = seenByAll(marks, z, std::span(holders).first(std::size_t(holderCount)));
        if (gone.empty())
            return std::nullopt;
        std::vector<int> pattern(cells.begin(), cells.end());
        std::sort(pattern.begin() + 1, pattern.end());
        return Step { Technique::WxyzWing, pattern, digitsOf(digits), {}, std::nullopt,
            std::move(gone) };
    }

    bool fits(DigitSet marks)
    {
        return digitCount(marks) >= 2 && digitCount(marks) <= 4;
    }

} // namespace

bool findWxyzWing(const Grid &, const Candidates &marks, StepFound found)
{
    for (int pivot = 0; pivot < CellCount; ++pivot) {
        if (!fits(marks[pivot]))
            continue;
        // The peers that may join the pivot, in their order: each wing below is
        // tried in the order of the peers' triples.
        std::array<int, PeerCount> near;
        int nearCount = 0;
        for (int peer : Units.peers[pivot]) {
            if (fits(marks[peer]) && digitCount(marks[pivot] | marks[peer]) <= 4)
                near[nearCount++] = peer;
        }
        for (int i = 0; i < nearCount; ++i) {
            for (int j = i + 1; j < nearCount; ++j) {
                const DigitSet three = marks[pivot] | marks[near[i]] | marks[near[j]];
                if (digitCount(three) > 4)
                    continue;
                for (int k = j + 1; k < nearCount; ++k) {
                    if (digitCount(three | marks[near[k]]) != 4)
                        continue;
                    auto step = wingAt(marks, { pivot, near[i], near[j], near[k] });
                    if (step && !found(std::move(*step)))
                        return false;
                }
            }
        }
    }
    return true;
}

} // namespace solver
