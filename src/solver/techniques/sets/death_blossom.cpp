#include "techniques/finders.h"
#include "techniques/seen_by_all.h"
#include "techniques/sets/set_list.h"

#include <algorithm>
#include <array>
#include <span>

// Death blossom: a stem cell of two or three marks and, for each of its digits, an almost
// locked set (a petal) whose every place of that digit sees the stem. Whichever digit the stem
// holds, its petal loses that digit and is locked, holding all its others. So a digit z of
// every petal, the stem's digits aside, lies in one of them: z goes from any cell that sees
// every z of every petal.
namespace solver {
namespace {

    using namespace als;

    constexpr int MostStemMarks = 3;

    struct Blossom
    {
        const Candidates &marks;
        const std::vector<Set> &sets;
        std::array<CellMask, DigitCount + 1> places {}; // per digit, its marks
        int stem = 0;
        std::vector<int> stemDigits;
        // Per digit of the stem, the sets that may be its petal; the petals chosen.
        std::vector<std::vector<std::size_t>> petals;
        std::vector<std::size_t> chosen;
    };

    // The petals of the stem's digit: sets without the stem holding the digit, its every
    // place there seeing the stem.
    std::vector<std::size_t> petalsOf(const Blossom &blossom, int digit)
    {
        std::vector<std::size_t> petals;
        for (std::size_t index = 0; index < blossom.sets.size(); ++index) {
            const Set &set = blossom.sets[index];
            if ((set.digits & digitBit(digit)) && set.seeingAll[digit].has(blossom.stem)
                && !set.mask.has(blossom.stem))
                petals.push_back(index);
        }
        return petals;
    }

    // The digits z of every petal chosen, the stem's aside, with a mark that sees every z of
    // them, and those marks: each a step.
    bool tellStrikes(const Blossom &blossom, DigitSet common, StepFound &found)
    {
        for (int z : digitsOf(common)) {
            std::vector<int> holders;
            for (std::size_t index : blossom.chosen)
                blossom.sets[index].holding[z].forEachCell(
                    [&](int cell) { holders.push_back(cell); });
            Step step { Technique::DeathBlossom, { blossom.stem }, blossom.stemDigits, {},
                std::nullopt, seenByAll(blossom.marks, z, std::span(holders)) };
            step.digits.push_back(z);
            for (std::size_t index : blossom.chosen) {
                const Set &petal = blossom.sets[index];
                step.units.push_back(petal.unit);
                step.sets.push_back(petal.cells);
                step.cells.insert(step.cells.end(), petal.cells.begin(), petal.cells.end());
            }
            step.sets.push_back({ blossom.stem });
            std::sort(step.cells.begin(), step.cells.end());
            if (!step.eliminations.empty() && !found(std::move(step)))
                return false;
        }
        return true;
    }

    // Chooses a petal for each digit of the stem in turn, no two sharing a cell, while some
    // digit of all chosen may still be struck: `common` those digits, `seeing` per digit the
    // marks that see every place of it in the petals chosen.
    bool choose(Blossom &blossom, DigitSet common,
        const std::array<CellMask, DigitCount + 1> &seeing, CellMask used, StepFound &found)
    {
        const std::size_t petal = blossom.chosen.size();
        if (petal == blossom.petals.size())
            return tellStrikes(blossom, common, found);
        for (std::size_t index : blossom.petals[petal]) {
            const Set &set = blossom.sets[index];
            if (!(set.mask & used).empty())
                continue;
            std::array<CellMask, DigitCount + 1> next {};
            DigitSet still = 0;
            forEachDigit(DigitSet(common & set.digits), [&](int z) {
                next[z] = seeing[z] & set.seeingAll[z];
                if (!next[z].empty())
                    still |= digitBit(z);
            });
            if (still == 0)
                continue;
            blossom.chosen.push_back(index);
            const bool going = choose(blossom, still, next, used | set.mask, found);
            blossom.chosen.pop_back();
            if (!going)
                return false;
        }
        return true;
    }

} // namespace

bool findDeathBlossom(const Grid &, const Candidates &marks, StepFound found)
{
    const std::shared_ptr<const SetList> list = setListOf(marks);
    Blossom blossom { marks, list->sets, {}, 0, {}, {}, {} };
    for (int cell = 0; cell < CellCount; ++cell)
        forEachDigit(marks[cell], [&](int digit) { blossom.places[digit].add(cell); });
    for (int stem = 0; stem < CellCount; ++stem) {
        const int count = digitCount(marks[stem]);
        if (count < 2 || count > MostStemMarks)
            continue;
        blossom.stem = stem;
        blossom.stemDigits = digitsOf(marks[stem]);
        blossom.petals.clear();
        for (int digit : blossom.stemDigits)
            blossom.petals.push_back(petalsOf(blossom, digit));
        CellMask used {};
        used.add(stem);
        if (!choose(blossom, DigitSet(AllDigits & ~marks[stem]), blossom.places, used, found))
            return false;
    }
    return true;
}

} // namespace solver
