#include "technique_name.h"

namespace solver {

std::string techniqueName(Technique technique)
{
    static const char *const names[] = { "Full house", "Hidden single", "Naked single", "Pointing",
        "Claiming", "Naked pair", "Hidden pair", "Naked triple", "Hidden triple", "Naked quad",
        "Hidden quad", "X-wing", "Swordfish", "XY-wing", "XYZ-wing" };
    return names[int(technique)];
}

} // namespace solver
