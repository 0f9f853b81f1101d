#include "technique_name.h"

#include "translation.h"

#include <iterator>

// lupdate collects the names from these marks; the window's translator gives them back.
#define QT_TRANSLATE_NOOP(context, source) source

namespace solver {

std::string techniqueName(Technique technique)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("Technique", "Full house"),
        QT_TRANSLATE_NOOP("Technique", "Hidden single"),
        QT_TRANSLATE_NOOP("Technique", "Naked single"),
        QT_TRANSLATE_NOOP("Technique", "Pointing"),
        QT_TRANSLATE_NOOP("Technique", "Claiming"),
        QT_TRANSLATE_NOOP("Technique", "Naked pair"),
        QT_TRANSLATE_NOOP("Technique", "Hidden pair"),
        QT_TRANSLATE_NOOP("Technique", "Naked triple"),
        QT_TRANSLATE_NOOP("Technique", "Hidden triple"),
        QT_TRANSLATE_NOOP("Technique", "Naked quad"),
        QT_TRANSLATE_NOOP("Technique", "Hidden quad"),
        QT_TRANSLATE_NOOP("Technique", "X-wing"),
        QT_TRANSLATE_NOOP("Technique", "Swordfish"),
        QT_TRANSLATE_NOOP("Technique", "XY-wing"),
        QT_TRANSLATE_NOOP("Technique", "XYZ-wing"),
        QT_TRANSLATE_NOOP("Technique", "Jellyfish"),
        QT_TRANSLATE_NOOP("Technique", "Finned X-wing"),
        QT_TRANSLATE_NOOP("Technique", "Sashimi X-wing"),
        QT_TRANSLATE_NOOP("Technique", "Finned swordfish"),
        QT_TRANSLATE_NOOP("Technique", "Sashimi swordfish"),
        QT_TRANSLATE_NOOP("Technique", "Finned jellyfish"),
        QT_TRANSLATE_NOOP("Technique", "Sashimi jellyfish"),
        QT_TRANSLATE_NOOP("Technique", "Skyscraper"),
        QT_TRANSLATE_NOOP("Technique", "Two-string kite"),
        QT_TRANSLATE_NOOP("Technique", "Turbot fish"),
        QT_TRANSLATE_NOOP("Technique", "Empty rectangle"),
        QT_TRANSLATE_NOOP("Technique", "W-wing"),
        QT_TRANSLATE_NOOP("Technique", "WXYZ-wing"),
        QT_TRANSLATE_NOOP("Technique", "Unique rectangle"),
        QT_TRANSLATE_NOOP("Technique", "Unique rectangle type 2"),
        QT_TRANSLATE_NOOP("Technique", "Unique rectangle type 4"),
        QT_TRANSLATE_NOOP("Technique", "Hidden unique rectangle"),
        QT_TRANSLATE_NOOP("Technique", "BUG+1"),
        QT_TRANSLATE_NOOP("Technique", "X-chain"),
        QT_TRANSLATE_NOOP("Technique", "XY-chain"),
        QT_TRANSLATE_NOOP("Technique", "Remote pairs"),
        QT_TRANSLATE_NOOP("Technique", "Alternating inference chain"),
        QT_TRANSLATE_NOOP("Technique", "Continuous nice loop"),
        QT_TRANSLATE_NOOP("Technique", "Grouped alternating inference chain"),
        QT_TRANSLATE_NOOP("Technique", "Grouped continuous nice loop"),
        QT_TRANSLATE_NOOP("Technique", "ALS-XZ"),
        QT_TRANSLATE_NOOP("Technique", "ALS-XY-wing"),
        QT_TRANSLATE_NOOP("Technique", "Sue de Coq"),
        QT_TRANSLATE_NOOP("Technique", "Contradiction chain"),
        QT_TRANSLATE_NOOP("Technique", "Cell forcing chain"),
        QT_TRANSLATE_NOOP("Technique", "Group forcing chain"),
        QT_TRANSLATE_NOOP("Technique", "Forcing net"),
        QT_TRANSLATE_NOOP("Technique", "Nested forcing net"),
    };
    static_assert(std::size(names) == std::size_t(Technique::NestedForcingNet) + 1);
    return translation::translate("Technique", names[int(technique)]);
}

} // namespace solver
