#pragma once

// Rewrites every cell's candidate flags from the placed digits: afterwards
// Candidates[d] is 1 exactly when d is the Value of no cell in the cell's
// column, row or box (the cell itself included), else 0. Values outside 1..9
// count as empty.
void ComputeCandidates();
