#include "ser/se_ladder.h"
#include "ser/se_scale.h"

#include <algorithm>

// What SE counts for the steps of our ladder that it finds only as chains:
// a base by the kind of chain it would see, raised by the chain's length.
namespace solver::se {
namespace {

    // The nodes of the longest chain the step shows.
    int chainNodes(const Step &step)
    {
        std::size_t nodes = 0;
        for (const Chain &chain : step.chains)
            nodes = std::max(nodes, chain.nodes.size());
        return int(nodes);
    }

    // What the branches of a forcing chain or net deduce, all told.
    int branchDeductions(const std::vector<Branch> &branches)
    {
        int count = 0;
        for (const Branch &branch : branches) {
            for (const Deduction &deduction : branch.deductions)
                count += 1 + branchDeductions(deduction.proof);
        }
        return count;
    }

    // One digit's chain, as SE sees it from the struck mark assumed true: that
    // mark at both ends of the chain's own nodes.
    double digitChain(const Step &step, int patternNodes)
    {
        return OneKindChain + lengthIncrease(std::max(patternNodes, chainNodes(step)) + 2);
    }

    double mixedChain(const Step &step, int patternNodes)
    {
        return MixedChain + lengthIncrease(std::max(patternNodes, chainNodes(step)) + 2);
    }

    double forcing(double base, const Step &step)
    {
        return base + lengthIncrease(branchDeductions(step.branches) + 2);
    }

} // namespace

double difficultyOf(const Step &step)
{
    switch (step.technique) {
    case Technique::FullHouse:
        return FullHouse;
    case Technique::HiddenSingle:
        return HiddenSingleInLine;
    case Technique::NakedSingle:
        return NakedSingle;
    case Technique::Pointing:
        return Pointing;
    case Technique::Claiming:
        return Claiming;
    case Technique::NakedPair:
        return NakedPair;
    case Technique::HiddenPair:
        return HiddenPair;
    case Technique::NakedTriple:
        return NakedTriple;
    case Technique::HiddenTriple:
        return HiddenTriple;
    case Technique::NakedQuad:
        return NakedQuad;
    case Technique::HiddenQuad:
        return HiddenQuad;
    case Technique::XWing:
        return XWing;
    case Technique::Swordfish:
        return Swordfish;
    case Technique::XyWing:
        return XyWing;
    case Technique::XyzWing:
        return XyzWing;
    case Technique::Jellyfish:
        return Jellyfish;
    case Technique::UniqueRectangle:
    case Technique::UniqueRectangleType2:
    case Technique::UniqueRectangleType4:
    case Technique::HiddenUniqueRectangle:
        return UniqueRectangle;
    case Technique::BugPlusOne:
        return BugOne;
    case Technique::Skyscraper:
    case Technique::TwoStringKite:
    case Technique::TurbotFish:
        return digitChain(step, 4);
    case Technique::EmptyRectangle:
    case Technique::FinnedXWing:
    case Technique::SashimiXWing:
        return digitChain(step, 4);
    case Technique::FinnedSwordfish:
    case Technique::SashimiSwordfish:
        return digitChain(step, 6);
    case Technique::FinnedJellyfish:
    case Technique::SashimiJellyfish:
        return digitChain(step, 8);
    case Technique::XChain:
        return digitChain(step, 4);
    case Technique::WWing:
        return mixedChain(step, 6);
    case Technique::WxyzWing:
        return mixedChain(step, 6);
    case Technique::XyChain:
    case Technique::RemotePairs:
    case Technique::Aic:
    case Technique::ContinuousNiceLoop:
    case Technique::GroupedAic:
    case Technique::GroupedNiceLoop:
        return mixedChain(step, 4);
    case Technique::AlsXz:
        return mixedChain(step, 6);
    case Technique::AlsXyWing:
    case Technique::SueDeCoq:
        return mixedChain(step, 8);
    case Technique::ContradictionChain:
        return forcing(Nishio, step);
    case Technique::CellForcingChain:
    case Technique::UnitForcingChain:
        return forcing(MultipleChains, step);
    case Technique::ForcingNet:
        return forcing(DynamicChains, step);
    case Technique::NestedForcingNet:
        return forcing(NestedChains, step);
    }
    return NestedChains;
}

} // namespace solver::se
