#pragma once

#include <cstddef>
#include <string>

// The techniques of the ladder and what each row of it says (ladder_rows.h).
namespace solver {

// The levels of a new puzzle, by the hardest technique it needs.
enum class Level { Easy, Medium, Hard, VeryHard, Extreme };

// Whether a technique holds in any puzzle or only in one known to have one solution.
enum class Needs { AnyPuzzle, OneSolution };

// The groups of techniques that a solution path's summary counts, as the
// finders' folders group them: a single-digit pattern counts as a chain.
enum class Family {
    Singles,
    Intersections,
    Subsets,
    Fish,
    Wings,
    Uniqueness,
    Colouring,
    Chains,
    Sets,
    Forcing
};
inline constexpr int FamilyCount = int(Family::Forcing) + 1;

// In the ladder's order, simplest first: the logical solver tries them in this order.
enum class Technique {
#define LADDER_ROW(technique, level, needs, family, finder, name, inSentence) technique,
#include "ladder_rows.h"
#undef LADDER_ROW
};

namespace ladder {

    struct Row
    {
        Technique technique;
        Level level;
        Needs needs;
        Family family;
    };

    inline constexpr Row Rows[] = {
#define LADDER_ROW(technique, level, needs, family, finder, name, inSentence)                      \
    { Technique::technique, Level::level, Needs::needs, Family::family },
#include "ladder_rows.h"
#undef LADDER_ROW
    };

    constexpr bool levelsRise()
    {
        for (std::size_t i = 1; i < std::size(Rows); ++i) {
            if (Rows[i].level < Rows[i - 1].level)
                return false;
        }
        return true;
    }
    static_assert(levelsRise(), "a technique's level is never below the one before it");

} // namespace ladder

inline constexpr int TechniqueCount = int(std::size(ladder::Rows));

// The lowest level of a new puzzle that may need the technique.
constexpr Level levelOf(Technique technique)
{
    return ladder::Rows[int(technique)].level;
}

// The hardest technique of the level.
constexpr Technique hardestOf(Level level)
{
    Technique hardest = Technique::FullHouse;
    for (const ladder::Row &row : ladder::Rows) {
        if (row.level <= level)
            hardest = row.technique;
    }
    return hardest;
}

// How many techniques the level adds to those below it.
constexpr int techniquesAt(Level level)
{
    int count = 0;
    for (const ladder::Row &row : ladder::Rows)
        count += row.level == level;
    return count;
}

constexpr bool restsOnUniqueness(Technique technique)
{
    return ladder::Rows[int(technique)].needs == Needs::OneSolution;
}

constexpr Family familyOf(Technique technique)
{
    return ladder::Rows[int(technique)].family;
}

// "Hidden single", "X-wing", ... in the user's language.
std::string techniqueName(Technique technique);

// The name inside a sentence, as its language lowers it: "finned X-wing", "Sue de Coq".
std::string techniqueNameInSentence(Technique technique);

// "singles", "fish", ... in the user's language, as a count of steps names them.
std::string familyName(Family family);

} // namespace solver
