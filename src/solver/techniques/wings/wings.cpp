/*
 * Finds XY-wing, XYZ-wing and W-wing eliminations and passes each as a Step to `found`. findWing
 * tries every pivot with the required number of marks against each unordered pair of its peers. A
 * shape predicate checks the marks, z is the single digit the two pincers share, and seenByAll
 * strikes z from every cell that sees all of its holders. findWWing pairs two bivalue cells with
 * equal marks that do not see each other and joins them through a group that holds one of their
 * digits in exactly two places. A false return from `found` stops the search, and that false is
 * passed back to the caller.
 */
#include "techniques/finders.h"
#include "techniques/group_places.h"
#include "techniques/seen_by_all.h"
#include "techniques/units.h"

#include <algorithm>
#include <array>
#include <span>

// Wings: a pivot and two pincers it sees, arranged so that one of them must
// be z; z then goes from every cell that sees all the cells that may hold it.
namespace solver {
namespace {

    bool isPair(DigitSet marks)
    {
        return digitCount(marks) == 2;
    }

    // Pivot xy, pincers xz and yz: the pivot is x or y, so one pincer is z.
    bool formsXyWing(DigitSet pivot, DigitSet a, DigitSet b)
    {
        // Each pincer must share exactly one digit with the pivot, different for each pincer, and
        // hold the same digit outside it. Example: pivot {1,2}, a {1,5}, b {2,5} give sides 1 and
        // 2 and z = 5. The pincers need not see each other.
        const DigitSet aSide = a & pivot, bSide = b & pivot;
        const DigitSet aZ = a & ~pivot, bZ = b & ~pivot;
        return isPair(a) && isPair(b) && digitCount(aSide) == 1 && digitCount(bSide) == 1
            && aSide != bSide && aZ == bZ;
    }

    // Pivot xyz, pincers xz and yz: one of the three is z.
    bool formsXyzWing(DigitSet pivot, DigitSet a, DigitSet b)
    {
        // Two different pairs inside a three-digit pivot share exactly one digit, which becomes z.
        // Example: pivot {1,2,5}, a {1,5}, b {2,5} share 5.
        return isPair(a) && isPair(b) && a != b && (a & ~pivot) == 0 && (b & ~pivot) == 0;
    }

    template<typename Forms>
    bool findWing(
        const Candidates &marks, Technique technique, int pivotSize, Forms &&forms, StepFound found)
    {
        // Only in the XYZ-wing can the pivot itself be z, so only there does it join the holders.
        // For the XY-wing, first(2) keeps the two pincers alone.
        const bool pivotHoldsZ = technique == Technique::XyzWing;
        for (int pivot = 0; pivot < CellCount; ++pivot) {
            if (digitCount(marks[pivot]) != pivotSize)
                continue;
            for (int a : Units.peers[pivot]) {
                for (int b : Units.peers[pivot]) {
                    // Requiring b > a visits each unordered pair of pincers once.
                    if (b <= a || !forms(marks[pivot], marks[a], marks[b]))
                        continue;
                    const int z = firstDigit(marks[a] & marks[b]);
                    const std::array<int, 3> holders { a, b, pivot };
                    std::vector<Elimination> gone
                        = seenByAll(marks, z, std::span(holders).first(pivotHoldsZ ? 3 : 2));
                    // A wing that strikes nothing is not reported.
                    if (!gone.empty()
                        && !found(Step { technique, { pivot, a, b },
                            { firstDigit(marks[a] & ~marks[b]), firstDigit(marks[b] & ~marks[a]),
                                z },
                            {}, std::nullopt, std::move(gone) }))
                        return false;
                }
            }
        }
        return true;
    }

} // namespace

bool findXyWing(const Grid &, const Candidates &marks, StepFound found)
{
    return findWing(marks, Technique::XyWing, 2, formsXyWing, found);
}

bool findXyzWing(const Grid &, const Candidates &marks, StepFound found)
{
    return findWing(marks, Technique::XyzWing, 3, formsXyzWing, found);
}

} // namespace solver

namespace solver {
namespace {

    // A group where the digit has only two places, one seen by a and the other by b.
    std::optional<std::pair<int, int>> linkBetween(
        const Candidates &marks, int digit, int a, int b, int &unitFound)
    {
        for (int unit = 0; unit < UnitCount; ++unit) {
            const GroupCells places = digitCells(marks, unit, digit);
            // Both places must differ from a and b, and the group must hold the digit in exactly
            // two places so that one of them is surely y.
            if (places.size() != 2 || std::find(places.begin(), places.end(), a) != places.end()
                || std::find(places.begin(), places.end(), b) != places.end())
                continue;
            // Both orientations are tried, so c is whichever place a sees and d whichever place b
            // sees.
            for (auto [c, d] :
                { std::pair { places[0], places[1] }, std::pair { places[1], places[0] } }) {
                if (seesEachOther(a, c) && seesEachOther(b, d)) {
                    unitFound = unit;
                    return std::pair { c, d };
                }
            }
        }
        return std::nullopt;
    }

} // namespace

bool findWWing(const Grid &, const Candidates &marks, StepFound found)
{
    for (int a = 0; a < CellCount; ++a) {
        for (int b = a + 1; b < CellCount; ++b) {
            if (!isPair(marks[a]) || marks[b] != marks[a] || seesEachOther(a, b))
                continue;
            for (int y : digitsOf(marks[a])) {
                const int x = firstDigit(marks[a] & ~digitBit(y));
                int unit = 0;
                const auto link = linkBetween(marks, y, a, b, unit);
                const std::array<int, 2> ends { a, b };
                // When no link exists, gone stays empty and the loop continues before *link is
                // read, so this order keeps the dereference valid.
                std::vector<Elimination> gone
                    = link ? seenByAll(marks, x, ends) : std::vector<Elimination> {};
                if (gone.empty())
                    continue;
                const auto [c, d] = *link;
                Step step { Technique::WWing, { a, b, c, d }, { x, y }, { unit }, std::nullopt,
                    std::move(gone) };
                // If a is not x it is y, so c is not y, d is y, b is not y and b is x. Either a or
                // b is therefore x, and any cell seeing both loses x.
                step.chains.push_back({ { { { a }, x }, { { a }, y }, { { c }, y }, { { d }, y },
                                            { { b }, y }, { { b }, x } },
                    { LinkKind::Strong, LinkKind::Weak, LinkKind::Strong, LinkKind::Weak,
                        LinkKind::Strong } });
                if (!found(std::move(step)))
                    return false;
            }
        }
    }
    return true;
}

} // namespace solver
