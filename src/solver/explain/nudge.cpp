#include "explain/unit_name.h"
#include "explanation.h"
#include "ladder.h"
#include "technique.h"
#include "techniques/units.h"
#include "translation.h"

#include <cctype>

// The nudge before a hint: the technique and where to look, nothing more.
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    // "a hidden single", "an X-wing", "a unique rectangle", "a Sue de Coq": names keep their
    // capitals but for the first word's, which a name after a person keeps too.
    std::string withArticle(const std::string &name)
    {
        std::string lower = name;
        bool afterAPerson = false; // a later word with a capital: "Sue de Coq"
        for (std::size_t i = 1; i < name.size(); ++i)
            afterAPerson = afterAPerson
                || (name[i - 1] == ' ' && std::isupper(static_cast<unsigned char>(name[i])));
        if (lower.size() > 1 && std::islower(static_cast<unsigned char>(lower[1])) && !afterAPerson)
            lower[0] = char(std::tolower(static_cast<unsigned char>(lower[0])));
        // "unique" is said with a consonant first
        const bool vowelSound = std::string("AEIOXaeio").find(lower[0]) != std::string::npos;
        return fill(
            vowelSound ? translate("Nudge", "an %1") : translate("Nudge", "a %1"), { lower });
    }

    // "in box 5"
    std::string boxOfCell(int cell)
    {
        return unitName(FirstBoxUnit + boxOf(cell), UnitForm::WithIn);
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
            return step.units.empty() ? boxOfCell(step.cells.front())
                                      : unitName(step.units.front(), UnitForm::WithIn);
        case Technique::NakedSingle:
        case Technique::XyWing:
        case Technique::XyzWing:
        case Technique::WxyzWing:
        case Technique::UniqueRectangle:
        case Technique::UniqueRectangleType2:
        case Technique::UniqueRectangleType4:
        case Technique::HiddenUniqueRectangle:
        case Technique::BugPlusOne:
        case Technique::AlsXz:
        case Technique::AlsXyWing:
        case Technique::SueDeCoq:
            return boxOfCell(step.cells.front());
        case Technique::XWing:
        case Technique::Swordfish:
        case Technique::Jellyfish:
        case Technique::FinnedXWing:
        case Technique::SashimiXWing:
        case Technique::FinnedSwordfish:
        case Technique::SashimiSwordfish:
        case Technique::FinnedJellyfish:
        case Technique::SashimiJellyfish:
            return onDigit(step.digits.front());
        case Technique::ContradictionChain:
        case Technique::CellForcingChain:
        case Technique::UnitForcingChain:
        case Technique::ForcingNet:
        case Technique::NestedForcingNet: {
            const Deduction &first = step.branches.front().deductions.front();
            if (step.branches.size() == 1) // its premise is what it strikes
                return boxOfCell(first.cell);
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
            return onDigit(step.digits.front());
        case Technique::WWing:
        case Technique::XyChain:
        case Technique::RemotePairs:
        case Technique::Aic:
        case Technique::ContinuousNiceLoop:
        case Technique::GroupedAic:
        case Technique::GroupedNiceLoop:
            return fill(translate("Nudge", "starting %1"),
                { boxOfCell(step.chains.front().nodes.front().cells.front()) });
        }
        return {}; // not reached: every technique has its case
    }

} // namespace

std::string nudge(const Step &step)
{
    const bool locked
        = step.technique == Technique::Pointing || step.technique == Technique::Claiming;
    const std::string name = techniqueName(step.technique);
    const std::string what = locked ? fill(translate("Nudge", "%1 candidates"),
                                 { std::string(1, char(std::tolower(name[0]))) + name.substr(1) })
                                    : withArticle(name);
    return fill(translate("Nudge", "Look for %1 %2"), { what, whereToLook(step) });
}

} // namespace solver
