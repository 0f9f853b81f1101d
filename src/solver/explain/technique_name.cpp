#include "technique.h"

#include "translation.h"

// lupdate collects the names from these marks; the window's translator gives them back.
#define QT_TRANSLATE_NOOP(context, source) source

namespace solver {

std::string techniqueName(Technique technique)
{
    static const char *const names[] = {
#define LADDER_ROW(technique, level, needs, finder, name) name,
#include "ladder_rows.h"
#undef LADDER_ROW
    };
    return translation::translate("Technique", names[int(technique)]);
}

} // namespace solver
