#include "units.h"

namespace solver {

std::string unitName(int unit)
{
    static const char *const kinds[] = { "row ", "column ", "box " };
    return kinds[unit / BoardSize] + std::to_string(unit % BoardSize + 1);
}

} // namespace solver
