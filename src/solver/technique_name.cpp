/*
 * Gives each technique its fixed English name by indexing a table laid out in the order of the
 * Technique enumerators.
 */
#include "technique_name.h"

#include <iterator>

namespace solver {

std::string techniqueName(Technique technique)
{
    // The enumerator's value is the index, so entries must stay in ladder order.
    static const char *const names[] = { "Full house", "Hidden single", "Naked single", "Pointing",
        "Claiming", "Naked pair", "Hidden pair", "Naked triple", "Hidden triple", "Naked quad",
        "Hidden quad", "X-wing", "Swordfish", "XY-wing", "XYZ-wing", "Jellyfish", "Finned X-wing",
        "Sashimi X-wing", "Finned swordfish", "Sashimi swordfish", "Finned jellyfish",
        "Sashimi jellyfish", "Skyscraper", "Two-string kite", "Turbot fish", "Empty rectangle",
        "W-wing", "WXYZ-wing", "Unique rectangle", "Unique rectangle type 2",
        "Unique rectangle type 4", "Hidden unique rectangle", "BUG+1", "X-chain", "XY-chain",
        "Remote pairs", "Alternating inference chain", "Continuous nice loop",
        "Grouped alternating inference chain", "Grouped continuous nice loop", "ALS-XZ",
        "ALS-XY-wing", "Sue de Coq", "Contradiction chain", "Cell forcing chain",
        "Group forcing chain", "Forcing net", "Nested forcing net" };
    // Compilation fails if the table's length differs from the number of enumerators up to
    // NestedForcingNet.
    static_assert(std::size(names) == std::size_t(Technique::NestedForcingNet) + 1);
    return names[int(technique)];
}

} // namespace solver
