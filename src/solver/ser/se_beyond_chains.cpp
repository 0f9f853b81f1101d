#include "ser/se_ladder.h"
#include "ser/se_scale.h"

// What SE counts for a step that its chains up to the dynamic ones do not
// find: its dynamic chains that use the simpler techniques too (9.0), or that
// nest chains inside chains (9.5 and up), estimated from our forcing net.
namespace solver::se {
namespace {

    // What the branches of a forcing chain or net deduce, all told.
    int branchDeductions(const std::vector<Branch> &branches)
    {
        int count = 0;
        for (const Branch &branch : branches) {
            for (const Deduction &deduction : branch.deductions)
                count += 1 + branchDeductions(deduction.proof);
        }
        return count;
    }

} // namespace

double difficultyBeyondDynamicChains(const Step &step)
{
    // SE nests static chains first (9.5), then its multiple chains (10.0); our
    // nested nets strike digits whose own nets clash, which on the forum's
    // hardest puzzles SE mostly rates at the second.
    const double base
        = step.technique == Technique::NestedForcingNet ? NestedMultipleChains : DynamicChainsPlus;
    // Each deduction of ours counted as one node of SE's: measured on the
    // forum's hardest puzzles, counting more nodes for each brings no closer.
    return base + lengthIncrease(branchDeductions(step.branches) + 2);
}

} // namespace solver::se
