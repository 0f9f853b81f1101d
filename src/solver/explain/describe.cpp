/*
 * Writes one sentence for a step: the technique's name, then a body chosen by the step's
 * technique. The subsets and the single-digit techniques are worded here. Every other family is
 * passed to its own writer in family_sentences.h. The switch lists each Technique value, so a new
 * technique needs a case here or it gets an empty body.
 */
#include "explain/family_sentences.h"
#include "explain/sentence_parts.h"
#include "explain/unit_name.h"
#include "explanation.h"
#include "ladder.h"
#include "technique.h"
#include "techniques/units.h"
#include "translation.h"

#include <algorithm>

namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    std::string describeNakedSubset(const Step &step)
    {
        // %1 is the subset's cells, %2 its digits, %3 the unit named in its after-"of" form and %4
        // the marks struck, grouped by cell.
        return fill(translate("Step", "%1 hold only %2, so these go from the rest of %3 (%4)"),
            { joinWithAnd(cellNames(step.cells)), joinWithAnd(digitNames(step.digits)),
                unitName(step.units[0], UnitForm::AfterOf),
                eliminationsByCell(step.eliminations) });
    }

    std::string describeHiddenSubset(const Step &step)
    {
        // The unit comes first, in its "in" form, so that the sentence reads from the group to the
        // digits.
        return fill(translate("Step",
                        "%1, %2 fit only in %3, so the other digits go from these cells (%4)"),
            { unitName(step.units[0], UnitForm::WithIn), joinWithAnd(digitNames(step.digits)),
                joinWithAnd(cellNames(step.cells)), eliminationsByCell(step.eliminations) });
    }

    std::string describeBody(const Step &step)
    {
        // These are read before the switch for every technique, so every step must carry at least
        // one digit and one cell.
        const std::string digit = std::to_string(step.digits.front());
        const std::string cell = cellName(step.cells.front());
        switch (step.technique) {
        case Technique::FullHouse:
            return fill(translate("Step", "%1 is the last empty cell of %2, so it is %3"),
                { cell, unitName(step.units[0], UnitForm::AfterOf), digit });
        case Technique::HiddenSingle:
            return fill(translate("Step", "%1, %2 fits only in %3"),
                { unitName(step.units[0], UnitForm::WithIn), digit, cell });
        case Technique::NakedSingle:
            return fill(translate("Step", "%1 can only be %2"), { cell, digit });
        case Technique::Pointing:
        case Technique::Claiming:
            // units[0] is the group the digit is looked at in, and units[1] is where it lies only
            // and from whose other cells it goes.
            return fill(translate("Step", "%1, %2 lies only %3, so it goes from %4"),
                { unitName(step.units[0], UnitForm::WithIn), digit,
                    unitName(step.units[1], UnitForm::WithIn), eliminatedCells(step) });
        case Technique::XWing:
        case Technique::Swordfish:
        case Technique::Jellyfish:
            return describeFish(step);
        case Technique::FinnedXWing:
        case Technique::SashimiXWing:
        case Technique::FinnedSwordfish:
        case Technique::SashimiSwordfish:
        case Technique::FinnedJellyfish:
        case Technique::SashimiJellyfish:
            return describeFinnedFish(step);
        case Technique::XyWing:
        case Technique::XyzWing:
            return describeWing(step);
        case Technique::WxyzWing:
            return describeWxyzWing(step);
        case Technique::UniqueRectangle:
        case Technique::BugPlusOne:
            return describeUniqueness(step);
        case Technique::UniqueRectangleType2:
        case Technique::UniqueRectangleType3:
        case Technique::UniqueRectangleType4:
        case Technique::UniqueRectangleType5:
        case Technique::UniqueRectangleType6:
        case Technique::UniqueRectangleMissingMark:
        case Technique::HiddenUniqueRectangle:
            return describeRectangleType(step);
        case Technique::Skyscraper:
        case Technique::TwoStringKite:
        case Technique::TurbotFish:
        case Technique::EmptyRectangle:
        case Technique::WWing:
        case Technique::XChain:
        case Technique::XyChain:
        case Technique::RemotePairs:
        case Technique::Aic:
        case Technique::GroupedAic:
            return describeChain(step);
        case Technique::ContinuousNiceLoop:
        case Technique::GroupedNiceLoop:
            return describeLoop(step);
        case Technique::SimpleColouringTrap:
        case Technique::SimpleColouringWrap:
        case Technique::MultiColouringType1:
        case Technique::MultiColouringType2:
            return describeColouring(step);
        case Technique::AlsXz:
        case Technique::AlsXyWing:
            return describeAlmostLockedSets(step);
        case Technique::DoublyLinkedAlsXz:
            return describeDoublyLinkedSets(step);
        case Technique::AlsChain:
            return describeAlsChain(step);
        case Technique::DeathBlossom:
            return describeDeathBlossom(step);
        case Technique::FrankenFish:
        case Technique::FinnedFrankenFish:
        case Technique::MutantFish:
        case Technique::FinnedMutantFish:
            return describeFrankenFish(step);
        case Technique::SueDeCoq:
            return describeSueDeCoq(step);
        case Technique::ContradictionChain:
        case Technique::CellForcingChain:
        case Technique::UnitForcingChain:
        case Technique::ForcingNet:
        case Technique::NestedForcingNet:
            return describeForcing(step);
        case Technique::NakedPair:
        case Technique::NakedTriple:
        case Technique::NakedQuad:
            return describeNakedSubset(step);
        case Technique::HiddenPair:
        case Technique::HiddenTriple:
        case Technique::HiddenQuad:
            return describeHiddenSubset(step);
        }
        // Only a value outside the enumeration gets here, and it gets an empty body.
        return {}; // not reached: every technique has its case
    }

} // namespace

std::string describe(const Step &step)
{
    // The joining pattern is itself translated, so a language may change the separator or put the
    // body first.
    return fill(translate("Step", "%1: %2"), { techniqueName(step.technique), describeBody(step) });
}

} // namespace solver
