#include "ser_estimate.h"

namespace solver {

double serEstimate(const Grid &, const std::vector<Step> &)
{
    return 0.0;
}

} // namespace solver
