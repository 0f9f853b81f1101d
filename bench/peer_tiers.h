/*
 * Ranks this solver's techniques and the step names of HoDoKu's solution paths on one scale of
 * tiers, so that a step from either source can be compared with a step from the other. tierOf maps
 * each solver::Technique through an exhaustive switch, and peerTierOf matches the leading text of
 * a HoDoKu step name, or for a few markers text anywhere in it. tierName gives a tier's label for
 * reports. The declaration order of Tier is the difficulty order, and the label table in tierName
 * follows that order index by index.
 */
#pragma once

#include "technique.h"

#include <cstdio>
#include <string>
#include <string_view>

// Tiers of techniques, simplest first, named alike for our steps and
// HoDoKu's, so that one step can be said to be harder than another.
enum class Tier {
    // Comparing two Tier values with < or > follows the order of these enumerators, so a new tier
    // must go in at its place by difficulty, not at the end.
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

inline std::string tierName(Tier family)
{
    // The table is indexed by the enumerator's int value and holds ten labels for the ten tiers. A
    // tier added to the enum needs its label at the same position here.
    static const char *const Names[] = { "singles", "intersections", "subsets", "basic fish",
        "patterns", "chains", "sets", "forcing chains", "forcing nets", "nested nets" };
    return Names[int(family)];
}

inline Tier tierOf(solver::Technique technique)
{
    using T = solver::Technique;
    // The switch names every technique and has no default, so a compiler warning on unhandled enum
    // values (such as -Wswitch) points out a technique added without a tier.
    switch (technique) {
    case T::FullHouse:
    case T::HiddenSingle:
    case T::NakedSingle:
        return Tier::Singles;
    case T::Pointing:
    case T::Claiming:
        return Tier::Intersections;
    case T::NakedPair:
    case T::HiddenPair:
    case T::NakedTriple:
    case T::HiddenTriple:
    case T::NakedQuad:
    case T::HiddenQuad:
        return Tier::Subsets;
    case T::XWing:
    case T::Swordfish:
    case T::Jellyfish:
        return Tier::BasicFish;
    // XY-Wing and XYZ-Wing rank as patterns, not chains, just as the "XY-Wing" and "XYZ-Wing"
    // heads do in peerTierOf.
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
    case T::UniqueRectangleType3:
    case T::UniqueRectangleType4:
    case T::UniqueRectangleType5:
    case T::UniqueRectangleType6:
    case T::UniqueRectangleMissingMark:
    case T::HiddenUniqueRectangle:
    case T::BugPlusOne:
    case T::RemotePairs:
        return Tier::Patterns;
    case T::SimpleColouringTrap:
    case T::SimpleColouringWrap:
    case T::MultiColouringType1:
    case T::MultiColouringType2:
    case T::XChain:
    case T::XyChain:
    case T::Aic:
    case T::ContinuousNiceLoop:
    case T::GroupedAic:
    case T::GroupedNiceLoop:
        return Tier::Chains;
    case T::AlsXz:
    case T::DoublyLinkedAlsXz:
    case T::AlsXyWing:
    case T::AlsChain:
    case T::DeathBlossom:
    case T::FrankenFish:
    case T::FinnedFrankenFish:
    case T::MutantFish:
    case T::FinnedMutantFish:
    case T::SueDeCoq:
        return Tier::Sets;
    case T::ContradictionChain:
    case T::CellForcingChain:
    case T::UnitForcingChain:
        return Tier::ForcingChains;
    case T::ForcingNet:
        return Tier::ForcingNets;
    case T::NestedForcingNet:
        return Tier::NestedNets;
    }
    // This is reached only for a value outside the enumerators, for example one cast from an int,
    // and ranks it as the hardest tier.
    return Tier::NestedNets;
}

// A step of HoDoKu's solution path by the name it begins with.
inline Tier peerTierOf(std::string_view step)
{
    // has looks for text anywhere in the name, and starts looks only at its beginning. substr
    // clamps to the step's length, so a step shorter than the head compares unequal instead of
    // throwing.
    const auto has = [&](std::string_view part) { return step.find(part) != step.npos; };
    const auto starts = [&](std::string_view head) { return step.substr(0, head.size()) == head; };
    // The order of these tests decides overlapping names. A name holding "Kraken" is taken as a
    // forcing chain before the Franken test can see it. "Finned Franken Swordfish" is ranked under
    // sets here, before the "Finned" head of the pattern loop below would rank it as a pattern.
    if (has("Kraken") || starts("Forcing Chain"))
        return Tier::ForcingChains;
    if (has("Franken") || has("Mutant") || starts("Almost Locked Set") || starts("Death Blossom")
        || starts("Sue de Coq"))
        return Tier::Sets;
    if (starts("Forcing Net"))
        return Tier::ForcingNets;
    if (starts("Full House") || starts("Hidden Single") || starts("Naked Single"))
        return Tier::Singles;
    if (starts("Locked Candidates"))
        return Tier::Intersections;
    // Locked pairs and triples rank with subsets, not with "Locked Candidates", and their heads do
    // not share that prefix.
    if (starts("Naked Pair") || starts("Hidden Pair") || starts("Naked Triple")
        || starts("Hidden Triple") || starts("Naked Quadruple") || starts("Hidden Quadruple")
        || starts("Locked Pair") || starts("Locked Triple"))
        return Tier::Subsets;
    if (starts("X-Wing") || starts("Swordfish") || starts("Jellyfish"))
        return Tier::BasicFish;
    // "Finned" and "Sashimi" catch every finned fish not already ranked under sets by the Franken
    // and Mutant tests, for example "Sashimi Jellyfish".
    for (std::string_view head :
        { "Finned", "Sashimi", "Skyscraper", "2-String Kite", "Turbot Fish", "Empty Rectangle",
            "W-Wing", "XY-Wing", "XYZ-Wing", "Uniqueness Test", "Hidden Rectangle",
            "Avoidable Rectangle", "Bivalue Universal Grave", "BUG+1", "Remote Pair" }) {
        if (starts(head))
            return Tier::Patterns;
    }
    // "Grouped" takes grouped AICs and grouped nice loops by their first word. "AIC" matches only
    // names that begin with it.
    for (std::string_view head : { "X-Chain", "XY-Chain", "Simple Colors", "Multi Colors",
             "Continuous Nice Loop", "Discontinuous Nice Loop", "AIC", "Grouped" }) {
        if (starts(head))
            return Tier::Chains;
    }
    // Template, brute force and incomplete steps fall into the last tier without a message. Any
    // other unmatched name is printed and then also ranked hardest. %.*s prints exactly
    // step.size() bytes, because a string_view need not end in a null.
    if (!starts("Template") && !starts("Brute Force") && !starts("Incomplete"))
        std::fprintf(stderr, "an unknown step of HoDoKu's: %.*s\n", int(step.size()), step.data());
    return Tier::NestedNets;
}
