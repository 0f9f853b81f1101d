/*
 * Builds the short nudge shown before a hint. nudge names the technique with its article, or as "…
 * candidates" for Pointing and Claiming, and adds whereToLook. whereToLook picks a place according
 * to the technique: the step's unit, the box of its first cell, its digit, the groups covering the
 * pattern's cells, or the box where a chain or set starts. stepPlace returns the same place on its
 * own.
 */
#include "explain/unit_name.h"
#include "explanation.h"
#include "ladder.h"
#include "technique.h"
#include "techniques/units.h"
#include "translation.h"

#include <algorithm>
#include <array>
#include <vector>

// The nudge before a hint: the technique and where to look, nothing more.
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    // "a hidden single", "an X-wing", "a unique rectangle", "a Sue de Coq".
    std::string withArticle(const std::string &name)
    {
        // "unique" is said with a consonant first
        const bool vowelSound = std::string("AEIOXaeio").find(name[0]) != std::string::npos;
        // Only the first character is tested; any letter outside the set, such as "u", takes "a".
        return fill(
            vowelSound ? translate("Nudge", "an %1") : translate("Nudge", "a %1"), { name });
    }

    // "in box 5"
    std::string boxOfCell(int cell)
    {
        // The box's unit number is FirstBoxUnit plus the box index.
        return unitName(FirstBoxUnit + boxOf(cell), UnitForm::WithIn);
    }

    bool holdsAll(const std::vector<int> &cells, int first, int second)
    {
        // Holds when every cell lies in first or in second.
        for (int cell : cells) {
            const auto &units = Units.ofCell[cell];
            if (std::find(units.begin(), units.end(), first) == units.end()
                && std::find(units.begin(), units.end(), second) == units.end())
                return false;
        }
        return true;
    }

    // "in box 5", "in row 1 and in column 3": the group that holds the whole pattern, else the
    // two that hold it with the most cells in them, else the one that holds the most; the first
    // cell's box may hold one cell of nine. Ties go to the boxes, then the rows.
    std::string patternPlace(const std::vector<int> &cells)
    {
        // Each cell adds one to the count of every unit it belongs to.
        std::array<int, UnitCount> counts {};
        for (int cell : cells)
            for (int unit : Units.ofCell[cell])
                ++counts[unit];
        // The strict > keeps the earlier unit in ScanOrder on a tie.
        int best = ScanOrder[0];
        for (int unit : ScanOrder)
            best = counts[unit] > counts[best] ? unit : best;
        // One unit contains every cell of the pattern.
        if (counts[best] == int(cells.size()))
            return unitName(best, UnitForm::WithIn);
        int first = -1, second = -1;
        // Tries every pair of units; among those that cover all cells, the pair with the highest
        // total count wins, and ties keep the earlier pair.
        for (std::size_t i = 0; i < ScanOrder.size(); ++i)
            for (std::size_t j = i + 1; j < ScanOrder.size(); ++j) {
                const int a = ScanOrder[i], b = ScanOrder[j];
                if (holdsAll(cells, a, b)
                    && (first < 0 || counts[a] + counts[b] > counts[first] + counts[second]))
                    first = a, second = b;
            }
        // No pair covers the cells, so the single unit with the most cells is named even though it
        // covers only part of them.
        if (first < 0)
            return unitName(best, UnitForm::WithIn);
        return fill(translate("Nudge", "%1 and %2", "two groups"),
            { unitName(first, UnitForm::WithIn), unitName(second, UnitForm::WithIn) });
    }

    // "on the 5s"
    std::string onDigit(int digit)
    {
        return fill(translate("Nudge", "on the %1s"), { std::to_string(digit) });
    }

    // "in box 5", "on the 5s", "starting in box 5": where the step is to be found.
    std::string whereToLook(const Step &step)
    {
        switch (step.technique) {
        case Technique::FullHouse:
        case Technique::HiddenSingle:
        case Technique::Pointing:
        case Technique::Claiming:
        case Technique::NakedPair:
        case Technique::HiddenPair:
        case Technique::NakedTriple:
        case Technique::HiddenTriple:
        case Technique::NakedQuad:
        case Technique::HiddenQuad:
            // Without a unit, the box of the first cell is used.
            return step.units.empty() ? boxOfCell(step.cells.front())
                                      : unitName(step.units.front(), UnitForm::WithIn);
        case Technique::NakedSingle:
        case Technique::BugPlusOne: // one cell
            return boxOfCell(step.cells.front());
        case Technique::XyWing:
        case Technique::XyzWing:
        case Technique::WxyzWing:
        case Technique::UniqueRectangle:
        case Technique::UniqueRectangleType2:
        case Technique::UniqueRectangleType3:
        case Technique::UniqueRectangleType4:
        case Technique::UniqueRectangleType5:
        case Technique::UniqueRectangleType6:
        case Technique::UniqueRectangleMissingMark:
        case Technique::HiddenUniqueRectangle:
        case Technique::AlsXz:
        case Technique::DoublyLinkedAlsXz:
        case Technique::AlsXyWing:
        case Technique::SueDeCoq:
            return patternPlace(step.cells);
        case Technique::XWing:
        case Technique::Swordfish:
        case Technique::Jellyfish:
        case Technique::FinnedXWing:
        case Technique::SashimiXWing:
        case Technique::FinnedSwordfish:
        case Technique::SashimiSwordfish:
        case Technique::FinnedJellyfish:
        case Technique::SashimiJellyfish:
        case Technique::FrankenFish:
        case Technique::FinnedFrankenFish:
        case Technique::MutantFish:
        case Technique::FinnedMutantFish:
            return onDigit(step.digits.front());
        case Technique::ContradictionChain:
        case Technique::CellForcingChain:
        case Technique::UnitForcingChain:
        case Technique::ForcingNet:
        case Technique::NestedForcingNet: {
            const Deduction &first = step.branches.front().deductions.front();
            // The premise is the digit struck, so the nudge points to that cell's box.
            if (step.branches.size() == 1) // its premise is what it strikes
                return boxOfCell(first.cell);
            // Unit forcing points to the digit's places in the unit; otherwise it is cell forcing,
            // which points to the cell's digits.
            if (!step.units.empty())
                return fill(translate("Nudge", "from the places of %1 %2"),
                    { std::to_string(first.digit),
                        unitName(step.units.front(), UnitForm::WithIn) });
            return fill(translate("Nudge", "from the digits of %1"), { cellName(first.cell) });
        }
        case Technique::Skyscraper:
        case Technique::TwoStringKite:
        case Technique::TurbotFish:
        case Technique::EmptyRectangle:
        case Technique::XChain:
        case Technique::SimpleColouringTrap:
        case Technique::SimpleColouringWrap:
        case Technique::MultiColouringType1:
        case Technique::MultiColouringType2:
            return onDigit(step.digits.front());
        case Technique::WWing:
        case Technique::XyChain:
        case Technique::RemotePairs:
        case Technique::Aic:
        case Technique::ContinuousNiceLoop:
        case Technique::GroupedAic:
        case Technique::GroupedNiceLoop:
            // The box of the first cell of the first chain's first node.
            return fill(translate("Nudge", "starting %1"),
                { boxOfCell(step.chains.front().nodes.front().cells.front()) });
        case Technique::AlsChain:
            return fill(
                translate("Nudge", "starting %1"), { boxOfCell(step.sets.front().front()) });
        case Technique::DeathBlossom: // from the stem
            // The stem is the last set, and its first cell gives the box.
            return fill(translate("Nudge", "starting %1"), { boxOfCell(step.sets.back().front()) });
        }
        return {}; // not reached: every technique has its case
    }

} // namespace

std::string nudge(const Step &step)
{
    // Pointing and Claiming read "… candidates", without an article.
    const bool locked
        = step.technique == Technique::Pointing || step.technique == Technique::Claiming;
    const std::string name = techniqueNameInSentence(step.technique);
    const std::string what
        = locked ? fill(translate("Nudge", "%1 candidates"), { name }) : withArticle(name);
    return fill(translate("Nudge", "Look for %1 %2"), { what, whereToLook(step) });
}

} // namespace solver

namespace solver {

// Gives the nudge's place on its own, without the technique's name.
std::string stepPlace(const Step &step)
{
    return whereToLook(step);
}

} // namespace solver
