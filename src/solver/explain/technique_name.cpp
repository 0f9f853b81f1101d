#include "technique.h"

#include "translation.h"

#include <iterator>

// lupdate collects the names from these marks; the window's translator gives them back.
#define QT_TRANSLATE_NOOP(context, source) source
#define QT_TRANSLATE_NOOP3(context, source, disambiguation) source

namespace solver {

std::string techniqueName(Technique technique)
{
    static const char *const names[] = {
#define LADDER_ROW(technique, level, needs, family, finder, name, inSentence) name,
#include "ladder_rows.h"
#undef LADDER_ROW
    };
    return translation::translate("Technique", names[int(technique)]);
}

// Each language lowers its own words: no rule on letters could tell a Czech capital
// from the start of a name after a person.
std::string techniqueNameInSentence(Technique technique)
{
    static const char *const names[] = {
#define LADDER_ROW(technique, level, needs, family, finder, name, inSentence) inSentence,
#include "ladder_rows.h"
#undef LADDER_ROW
    };
    return translation::translate("Technique", names[int(technique)], "inside a sentence");
}

std::string familyName(Family family)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("Family", "singles"),
        QT_TRANSLATE_NOOP("Family", "intersections"),
        QT_TRANSLATE_NOOP("Family", "subsets"),
        QT_TRANSLATE_NOOP("Family", "fish"),
        QT_TRANSLATE_NOOP("Family", "wings"),
        QT_TRANSLATE_NOOP("Family", "uniqueness"),
        QT_TRANSLATE_NOOP("Family", "colouring"),
        QT_TRANSLATE_NOOP("Family", "chains"),
        QT_TRANSLATE_NOOP("Family", "almost locked sets"),
        QT_TRANSLATE_NOOP("Family", "forcing chains"),
    };
    static_assert(std::size(names) == FamilyCount, "a name for each family");
    return translation::translate("Family", names[int(family)]);
}

} // namespace solver
