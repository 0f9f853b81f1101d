#include "technique.h"

#include "translation.h"

// lupdate collects the names from these marks; the window's translator gives them back.
#define QT_TRANSLATE_NOOP(context, source) source
#define QT_TRANSLATE_NOOP3(context, source, disambiguation) source

namespace solver {

std::string techniqueName(Technique technique)
{
    static const char *const names[] = {
#define LADDER_ROW(technique, level, needs, finder, name, inSentence) name,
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
#define LADDER_ROW(technique, level, needs, finder, name, inSentence) inSentence,
#include "ladder_rows.h"
#undef LADDER_ROW
    };
    return translation::translate("Technique", names[int(technique)], "inside a sentence");
}

} // namespace solver
