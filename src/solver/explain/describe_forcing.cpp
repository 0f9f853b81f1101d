/*
 * Turns a forcing step into one sentence. describeForcing chooses between two forms: the
 * one-branch form, where the assumption leads to a clash, and the many-branch form built from
 * premiseText, casesText and conclusionText. In every branch the first deduction is the assumed
 * case. consequences writes out the branch's remaining deductions through deductionText, and
 * deductionText calls back into consequences for a nested proof. The branch's clash, if it has
 * one, closes the list.
 */
#include "explain/family_sentences.h"
#include "explain/forcing_parts.h"
#include "explain/sentence_parts.h"
#include "explain/unit_name.h"
#include "techniques/units.h"
#include "translation.h"

// The sentence of a forcing chain or net: the premise's cases, what each
// case places in turn, and what they all agree on.
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    // Declared ahead because deductionText and consequences call each other to write nested
    // proofs.
    std::string consequences(const Branch &branch);

    std::string deductionText(const Deduction &deduction)
    {
        const std::string digit = std::to_string(deduction.digit);
        const std::string cell = cellName(deduction.cell);
        // A deduction that carries a proof is itself a forcing step, and only the first branch of
        // that proof is written out.
        if (!deduction.proof.empty())
            return fill(translate("Step", "%1 cannot be %2 (for then %3)"),
                { cell, digit, consequences(deduction.proof.front()) });
        // A non-negative lockedIn marks a locked-candidates deduction: the digit's places in unit
        // all lie in the group, so it leaves the rest of lockedIn.
        if (deduction.lockedIn >= 0)
            return fill(translate("Step", "%1 has %2 only in %3, so %4 has it nowhere else"),
                { unitName(deduction.unit), digit, joinWithAnd(cellNames(deduction.group)),
                    unitName(deduction.lockedIn) });
        // A negative unit means a naked single in the cell; otherwise it is a hidden single of
        // unit.
        if (deduction.unit < 0)
            return fill(translate("Step", "%1 can only be %2"), { cell, digit });
        return fill(
            translate("Step", "%1 has %2 only at %3"), { unitName(deduction.unit), digit, cell });
    }

    // "r5c5 can only be 7, box 5 has 3 only at r6c6 and r4c4 has no digit left"
    std::string consequences(const Branch &branch)
    {
        std::vector<std::string> items;
        // Starts at 1 because deductions[0] is the branch's assumption, which the premise or the
        // case text already names.
        for (std::size_t i = 1; i < branch.deductions.size(); ++i)
            items.push_back(deductionText(branch.deductions[i]));
        if (branch.contradiction.kind != Clash::None)
            items.push_back(contradictionText(branch.contradiction));
        // A branch holding only its assumption and no clash yields "that alone does it".
        return items.empty() ? translate("Step", "that alone does it") : joinWithAnd(items);
    }

    // Each case starts with "; if ", so the result is appended straight after the premise text.
    std::string casesText(const Step &step, bool inCell)
    {
        std::string text;
        for (const Branch &branch : step.branches) {
            const Deduction &assumed = branch.deductions.front();
            text += fill(translate("Step", "; if %1, %2"),
                { inCell ? std::to_string(assumed.digit) : cellName(assumed.cell),
                    consequences(branch) });
        }
        return text;
    }

} // namespace

std::string contradictionText(const Contradiction &clash)
{
    if (clash.kind == Clash::EmptyCell)
        return fill(translate("Step", "%1 has no digit left"), { cellName(clash.cell) });
    return fill(translate("Step", "%1 has no place left for %2"),
        { unitName(clash.unit), std::to_string(clash.digit) });
}

std::string conclusionText(const Step &step)
{
    if (step.placement)
        return fill(translate("Step", "%1 is %2"),
            { cellName(step.placement->cell), std::to_string(step.placement->digit) });
    // Without a placement the step must have at least one elimination, and only the first one is
    // named.
    const Elimination &gone = step.eliminations.front();
    return fill(
        translate("Step", "%1 goes from %2"), { std::to_string(gone.digit), cellName(gone.cell) });
}

std::string premiseText(const Step &step)
{
    const Deduction &first = step.branches.front().deductions.front();
    std::vector<std::string> cases;
    // No units means the cases are digits of one cell, giving "r5c5 is 3 or 7". With units the
    // cases are cells of one digit in a unit, giving "in column 9, 5 is in r1c9 or r4c9".
    const bool inCell = step.units.empty();
    for (const Branch &branch : step.branches) {
        const Deduction &assumed = branch.deductions.front();
        cases.push_back(inCell ? std::to_string(assumed.digit) : cellName(assumed.cell));
    }
    return inCell ? fill(translate("Step", "%1 is %2"), { cellName(first.cell), joinWithOr(cases) })
                  : fill(translate("Step", "%1, %2 is in %3"),
                      { unitName(step.units.front(), UnitForm::WithIn), std::to_string(first.digit),
                          joinWithOr(cases) });
}

std::string describeForcing(const Step &step)
{
    const Deduction &first = step.branches.front().deductions.front();
    // With one branch the assumption is itself what the step strikes: the consequences show that
    // it ends in a clash.
    if (step.branches.size() == 1) {
        return fill(translate("Step", "%1 is not %2, for if it were, %3"),
            { cellName(first.cell), std::to_string(first.digit),
                consequences(step.branches.front()) });
    }
    const bool inCell = step.units.empty();
    // The premise and cases are joined with no separator, for example "r5c5 is 3 or 7; if 3, …; if
    // 7, …; so r2c8 is 4 in every case".
    return fill(translate("Step", "%1%2; so %3 in every case"),
        { premiseText(step), casesText(step, inCell), conclusionText(step) });
}

} // namespace solver
