#include "techniques/finders.h"
#include "techniques/group_places.h"
#include "techniques/units.h"

#include <algorithm>
#include <bit>

// Finned fish: a fish but for a few extra cells of its base lines (the fins),
// all in one box. Either the fish holds, or a fin holds the digit; so the
// digit goes from the cells that both the fish's cover lines and the fins'
// box hold. Sashimi: a base line has at most one cell in the cover lines.
namespace solver {
namespace {

    struct Fish
    {
        int digit;
        int size;
        bool baseRows;
    };

    int crossing(bool baseRows, int line, int cross)
    {
        return baseRows ? cellAt(line, cross) : cellAt(cross, line);
    }

    Technique techniqueOf(int size, bool sashimi)
    {
        static const Technique finned[]
            = { Technique::FinnedXWing, Technique::FinnedSwordfish, Technique::FinnedJellyfish };
        static const Technique raw[]
            = { Technique::SashimiXWing, Technique::SashimiSwordfish, Technique::SashimiJellyfish };
        return sashimi ? raw[size - 2] : finned[size - 2];
    }

    constexpr unsigned ThreeLines = 7; // the first three lines, or crossings, of nine

    // Whether the bits (lines or crossings) lie within one group of three.
    bool withinThree(unsigned bits)
    {
        return bits != 0 && (bits & ~(ThreeLines << std::countr_zero(bits) / 3 * 3)) == 0;
    }

    // Whether the fins of the base lines outside the cover lie in one box where
    // the cover lines' crossings hold the digit outside the base: tested on the
    // bit sets before a step is written out.
    bool finsMayStrike(const std::vector<int> &base,
        const std::array<std::uint16_t, BoardSize> &places, std::uint16_t cover)
    {
        unsigned finLines = 0, finCrossings = 0, baseLines = 0;
        for (int line : base) {
            baseLines |= 1u << line;
            if (const unsigned fins = places[line] & ~cover; fins != 0) {
                finLines |= 1u << line;
                finCrossings |= fins;
            }
        }
        if (!withinThree(finLines) || !withinThree(finCrossings))
            return false;
        const unsigned crossings = cover & ThreeLines << std::countr_zero(finCrossings) / 3 * 3;
        const int firstLine = std::countr_zero(finLines) / 3 * 3;
        for (int line = firstLine; line < firstLine + 3; ++line) {
            if (!(baseLines & 1u << line) && (places[line] & crossings))
                return true;
        }
        return false;
    }

    // The step for base lines and cover lines (bit sets), if the fins share a box and it strikes.
    std::optional<Step> tryCover(const Candidates &marks, const Fish &fish,
        const std::vector<int> &base, const std::array<std::uint16_t, BoardSize> &places,
        std::uint16_t cover)
    {
        if (!finsMayStrike(base, places, cover))
            return std::nullopt;
        std::vector<int> cells, fins;
        bool sashimi = false;
        for (int line : base) {
            sashimi = sashimi || digitCount(DigitSet(places[line] & cover)) <= 1;
            for (int k = 0; k < BoardSize; ++k) {
                if (places[line] & (1u << k))
                    ((cover & (1u << k)) ? cells : fins)
                        .push_back(crossing(fish.baseRows, line, k));
            }
        }
        const int box = fins.empty() ? -1 : boxOf(fins.front());
        if (box < 0
            || std::any_of(fins.begin(), fins.end(), [&](int c) { return boxOf(c) != box; }))
            return std::nullopt;
        std::vector<Elimination> gone;
        std::uint16_t baseSet = 0;
        for (int line : base)
            baseSet |= 1u << line;
        for (int cell = 0; cell < CellCount; ++cell) {
            const int line = fish.baseRows ? rowOf(cell) : colOf(cell);
            const int cross = fish.baseRows ? colOf(cell) : rowOf(cell);
            if (boxOf(cell) == box && (cover & (1u << cross)) && !(baseSet & (1u << line))
                && (marks[cell] & digitBit(fish.digit)))
                gone.push_back({ cell, fish.digit });
        }
        if (gone.empty())
            return std::nullopt;
        cells.insert(cells.end(), fins.begin(), fins.end());
        std::sort(cells.begin(), cells.end());
        std::vector<int> units;
        for (int line : base)
            units.push_back(fish.baseRows ? line : FirstColumnUnit + line);
        for (int k = 0; k < BoardSize; ++k) {
            if (cover & (1u << k))
                units.push_back(fish.baseRows ? FirstColumnUnit + k : k);
        }
        units.push_back(FirstBoxUnit + box);
        return Step { techniqueOf(fish.size, sashimi), cells, { fish.digit }, units, std::nullopt,
            std::move(gone) };
    }

    bool coversOf(const Candidates &marks, const Fish &fish, const std::vector<int> &base,
        const std::array<std::uint16_t, BoardSize> &places, StepFound found)
    {
        std::uint16_t all = 0;
        for (int line : base)
            all |= places[line];
        // The fins lie in one box, so in the three cross lines of one band: the
        // cover holds every place outside that band and some of those inside.
        for (unsigned band : { 0x7u, 0x38u, 0x1C0u }) {
            const unsigned required = all & ~band;
            for (unsigned extra = all & band;; extra = (extra - 1) & all & band) {
                const unsigned cover = required | extra;
                const bool eachLineCovered = std::all_of(base.begin(), base.end(),
                    [&](int line) { return (places[line] & cover) != 0; });
                if (cover != all && digitCount(DigitSet(cover)) == fish.size && eachLineCovered) {
                    auto step = tryCover(marks, fish, base, places, std::uint16_t(cover));
                    if (step && !found(std::move(*step)))
                        return false;
                }
                if (extra == 0)
                    break;
            }
        }
        return true;
    }

    bool finnedOf(const Grid &digits, const Candidates &marks, const Fish &fish, StepFound found)
    {
        std::array<std::uint16_t, BoardSize> places {};
        std::vector<int> lines;
        for (int line = 0; line < BoardSize; ++line) {
            const int unit = fish.baseRows ? line : FirstColumnUnit + line;
            places[line] = digitPlaces(marks, unit, fish.digit);
            if (!(placedIn(digits, unit) & digitBit(fish.digit)) && places[line] != 0)
                lines.push_back(line);
        }
        // Base lines: each choice of `size` lines, by a bit mask over `lines`.
        std::vector<int> base;
        for (unsigned pick = 0; pick < (1u << lines.size()); ++pick) {
            if (digitCount(DigitSet(pick)) != fish.size)
                continue;
            base.clear();
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (pick & (1u << i))
                    base.push_back(lines[i]);
            }
            if (!coversOf(marks, fish, base, places, found))
                return false;
        }
        return true;
    }

} // namespace

bool findFinnedFish(const Grid &digits, const Candidates &marks, int size, StepFound found)
{
    for (int digit = 1; digit <= DigitCount; ++digit) {
        for (bool baseRows : { true, false }) {
            if (!finnedOf(digits, marks, { digit, size, baseRows }, found))
                return false;
        }
    }
    return true;
}

} // namespace solver
