#pragma once

#include "solution_path.h"

#include <QString>

// What a solution path adds up to, as the path window's summary says it:
// its level, its hardest step, its rating, and its steps by family.
QString pathSummaryText(const solver::PathSummary &summary, const solver::SolutionPath &path);
