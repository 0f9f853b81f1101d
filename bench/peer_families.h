/*
 * Maps both this solver's techniques and the step names in HoDoKu's output onto one ordered scale
 * of families, so a step of either can be ranked against the other. familyOf switches over
 * solver::Technique, peerFamilyOf matches HoDoKu's step text by prefix or substring in a fixed
 * order, and familyName gives a lowercase label for reports. The enum's declared order is the
 * ranking, simplest first, so comparing two Family values compares difficulty.
 */
#pragma once

#include "technique.h"

#include <cstdio>
#include <string>
#include <string_view>

// Families of techniques, simplest first, named alike for our steps and
// HoDoKu's, so that one step can be said to be harder than another.
enum class Family {
    Singles,
    Intersections,
    Subsets,
    BasicFish,
    Patterns, // finned fish, single-digit patterns, wings, rectangles, BUG
    Chains, // X- and XY-chains, colours, AICs and nice loops, grouped or not
    Sets, // almost locked sets, Sue de Coq, Franken and mutant fish
    ForcingChains,
    ForcingNets,
    NestedNets, // and templates, brute force
};

inline std::string familyName(Family family)
{
    // Indexed by the enum's value, so this list must keep the enum's order and length:
    // Family::Patterns, value 4, gives "patterns".
    static const char *const Names[] = { "singles", "intersections", "subsets", "basic fish",
        "patterns", "chains", "sets", "forcing chains", "forcing nets", "nested nets" };
    return Names[int(family)];
}

inline Family familyOf(solver::Technique technique)
{
    using T = solver::Technique;
    // Each case returns directly; a value no case names falls through to the return after the
    // switch.
    switch (technique) {
    case T::FullHouse:
    case T::HiddenSingle:
    case T::NakedSingle:
        return Family::Singles;
    case T::Pointing:
    case T::Claiming:
        return Family::Intersections;
    case T::NakedPair:
    case T::HiddenPair:
    case T::NakedTriple:
    case T::HiddenTriple:
    case T::NakedQuad:
    case T::HiddenQuad:
        return Family::Subsets;
    case T::XWing:
    case T::Swordfish:
    case T::Jellyfish:
        return Family::BasicFish;
    case T::XyWing:
    case T::XyzWing:
    case T::FinnedXWing:
    case T::SashimiXWing:
    case T::FinnedSwordfish:
    case T::SashimiSwordfish:
    case T::FinnedJellyfish:
    case T::SashimiJellyfish:
    case T::Skyscraper:
    case T::TwoStringKite:
    case T::TurbotFish:
    case T::EmptyRectangle:
    case T::WWing:
    case T::WxyzWing:
    case T::UniqueRectangle:
    case T::UniqueRectangleType2:
    case T::UniqueRectangleType4:
    case T::HiddenUniqueRectangle:
    case T::BugPlusOne:
    case T::RemotePairs:
        return Family::Patterns;
    case T::XChain:
    case T::XyChain:
    case T::Aic:
    case T::ContinuousNiceLoop:
    case T::GroupedAic:
    case T::GroupedNiceLoop:
        return Family::Chains;
    case T::AlsXz:
    case T::AlsXyWing:
    case T::SueDeCoq:
        return Family::Sets;
    case T::ContradictionChain:
    case T::CellForcingChain:
    case T::UnitForcingChain:
        return Family::ForcingChains;
    case T::ForcingNet:
        return Family::ForcingNets;
    case T::NestedForcingNet:
        return Family::NestedNets;
    }
    // Any technique value no case names counts as the hardest family.
    return Family::NestedNets;
}

// A step of HoDoKu's solution path by the name it begins with.
inline Family peerFamilyOf(std::string_view step)
{
    // has looks anywhere in the name, starts only at its beginning.
    const auto has = [&](std::string_view part) { return step.find(part) != step.npos; };
    const auto starts = [&](std::string_view head) { return step.substr(0, head.size()) == head; };
    // Order matters: Kraken is tested first so a Kraken fish ranks as a forcing chain, and Franken
    // and Mutant next so such fish land in Sets before the Finned and Sashimi prefixes below could
    // claim them.
    if (has("Kraken") || starts("Forcing Chain"))
        return Family::ForcingChains;
    if (has("Franken") || has("Mutant") || starts("Almost Locked Set") || starts("Death Blossom")
        || starts("Sue de Coq"))
        return Family::Sets;
    if (starts("Forcing Net"))
        return Family::ForcingNets;
    if (starts("Full House") || starts("Hidden Single") || starts("Naked Single"))
        return Family::Singles;
    if (starts("Locked Candidates"))
        return Family::Intersections;
    // Locked Pair and Locked Triple count as subsets, while Locked Candidates, tested above, is an
    // intersection.
    if (starts("Naked Pair") || starts("Hidden Pair") || starts("Naked Triple")
        || starts("Hidden Triple") || starts("Naked Quadruple") || starts("Hidden Quadruple")
        || starts("Locked Pair") || starts("Locked Triple"))
        return Family::Subsets;
    if (starts("X-Wing") || starts("Swordfish") || starts("Jellyfish"))
        return Family::BasicFish;
    // Finned and Sashimi catch finned fish of every size; their names begin with those words, so
    // the basic fish prefixes above do not take them.
    for (std::string_view head :
        { "Finned", "Sashimi", "Skyscraper", "2-String Kite", "Turbot Fish", "Empty Rectangle",
            "W-Wing", "XY-Wing", "XYZ-Wing", "Uniqueness Test", "Hidden Rectangle",
            "Avoidable Rectangle", "Bivalue Universal Grave", "BUG+1", "Remote Pair" }) {
        if (starts(head))
            return Family::Patterns;
    }
    // Grouped catches grouped chains and loops of any kind by their first word.
    for (std::string_view head : { "X-Chain", "XY-Chain", "Simple Colors", "Multi Colors",
             "Continuous Nice Loop", "Discontinuous Nice Loop", "AIC", "Grouped" }) {
        if (starts(head))
            return Family::Chains;
    }
    // Templates, brute force and incomplete paths rank as nested nets quietly; any other unmatched
    // name gets the same rank but is reported, so a new HoDoKu name is noticed.
    if (!starts("Template") && !starts("Brute Force") && !starts("Incomplete"))
        std::fprintf(stderr, "an unknown step of HoDoKu's: %.*s\n", int(step.size()), step.data());
    return Family::NestedNets;
}
