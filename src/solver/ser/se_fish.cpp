#include "ser/se_scale.h"
#include "ser/se_steps.h"
#include "ser/se_units.h"

#include <array>

// X-wing, swordfish and jellyfish as SE finds them: only for a digit placed
// few enough times that the fish is not merely the rest of the digit's places.
namespace solver::se {
namespace {

    constexpr double Fish[] = { 0, 0, XWing, Swordfish, Jellyfish };

    int placedCount(const Grid &digits, int digit)
    {
        int count = 0;
        for (std::uint8_t placed : digits)
            count += placed == digit;
        return count;
    }

    // The digit's places in each of the nine rows (from 0) or columns (from
    // FirstColumnUnit), read once for all the sets of base lines.
    using LinePlaces = std::array<unsigned, BoardSize>;

    LinePlaces linePlaces(const Candidates &marks, int first, int digit)
    {
        LinePlaces places {};
        for (int line = 0; line < BoardSize; ++line)
            places[line] = placesIn(marks, first + line, digit);
        return places;
    }

    // The lines crossing the base lines `bases` that hold the digit's places
    // there, or 0 when they are not `size`.
    unsigned coverOf(const LinePlaces &baseLines, unsigned bases, int size)
    {
        unsigned cover = 0;
        for (int line = 0; line < BoardSize; ++line) {
            if (!(bases >> line & 1u))
                continue;
            if (placeCount(baseLines[line]) < 2)
                return 0;
            cover |= baseLines[line];
        }
        return placeCount(cover) == size ? cover : 0;
    }

    std::vector<Elimination> fishStrikes(
        const LinePlaces &coverLines, int coverFirst, unsigned bases, unsigned cover, int digit)
    {
        std::vector<Elimination> strikes;
        for (int line = 0; line < BoardSize; ++line) {
            const unsigned places = coverLines[line] & ~bases;
            for (int k = 0; k < BoardSize && (cover >> line & 1u); ++k) {
                if (places >> k & 1u)
                    strikes.push_back({ Units.cells[coverFirst + line][k], digit });
            }
        }
        return strikes;
    }

} // namespace

std::optional<RatedStep> findFish(const Grid &digits, const Candidates &marks, int size)
{
    for (int digit = 1; digit <= BoardSize; ++digit) {
        if (placedCount(digits, digit) + 2 * size > BoardSize)
            continue;
        for (int first : { 0, FirstColumnUnit }) {
            const int coverFirst = first == 0 ? FirstColumnUnit : 0;
            const LinePlaces baseLines = linePlaces(marks, first, digit);
            const LinePlaces coverLines = linePlaces(marks, coverFirst, digit);
            for (unsigned bases = 0; bases < 1u << BoardSize; ++bases) {
                if (placeCount(bases) != size)
                    continue;
                const unsigned cover = coverOf(baseLines, bases, size);
                auto strikes = cover ? fishStrikes(coverLines, coverFirst, bases, cover, digit)
                                     : std::vector<Elimination> {};
                if (strikes.empty())
                    continue;
                RatedStep rated = striking(Fish[size], Technique::XWing);
                rated.step.eliminations = std::move(strikes);
                return rated;
            }
        }
    }
    return std::nullopt;
}

} // namespace solver::se
