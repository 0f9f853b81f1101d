/*
 * Explains forcing chains and nets in English. A branch's first deduction is the case it assumes.
 * consequences lists the branch's later deductions and then its contradiction, if it has one. A
 * deduction that carries a proof recurses into the first branch of that proof. describeForcing
 * names the premise: a cell's digits when step.units is empty, or a unit's cells otherwise. It
 * then gives each case in turn, and last the conclusion they share.
 */
#include "describe_text.h"
#include "units.h"

// The sentence of a forcing chain or net: the premise's cases, what each
// case places in turn, and what they all agree on.
namespace solver {
namespace {

    // Declared ahead because deductionText and consequences call each other for nested proofs.
    std::string consequences(const Branch &branch);

    std::string deductionText(const Deduction &deduction)
    {
        const std::string digit = std::to_string(deduction.digit);
        // A proof makes this an elimination shown by its own sub-branch. Without a proof, unit < 0
        // means the cell has one digit left, and any other unit means the digit has one place left
        // in that unit.
        if (!deduction.proof.empty())
            return cellName(deduction.cell) + " cannot be " + digit + " (for then "
                + consequences(deduction.proof.front()) + ")";
        if (deduction.unit < 0)
            return cellName(deduction.cell) + " can only be " + digit;
        return unitName(deduction.unit) + " has " + digit + " only at " + cellName(deduction.cell);
    }

    std::string contradictionText(const Contradiction &clash)
    {
        if (clash.kind == Clash::EmptyCell)
            return cellName(clash.cell) + " has no digit left";
        return unitName(clash.unit) + " has no place left for " + std::to_string(clash.digit);
    }

    // "r5c5 can only be 7, box 5 has 3 only at r6c6 and r4c4 has no digit left"
    std::string consequences(const Branch &branch)
    {
        std::vector<std::string> items;
        // Starts at 1 because deductions[0] is the assumption, which the caller has already named.
        for (std::size_t i = 1; i < branch.deductions.size(); ++i)
            items.push_back(deductionText(branch.deductions[i]));
        if (branch.contradiction.kind != Clash::None)
            items.push_back(contradictionText(branch.contradiction));
        // A branch holding only its assumption and no clash gives "that alone does it".
        return items.empty() ? "that alone does it" : joinWithAnd(items);
    }

    std::string conclusionText(const Step &step)
    {
        if (step.placement)
            return cellName(step.placement->cell) + " is " + std::to_string(step.placement->digit);
        // Without a placement the step names only its first elimination.
        const Elimination &gone = step.eliminations.front();
        return std::to_string(gone.digit) + " goes from " + cellName(gone.cell);
    }

    std::string casesText(const Step &step, bool inCell)
    {
        std::string text;
        for (const Branch &branch : step.branches) {
            const Deduction &assumed = branch.deductions.front();
            text += "; if " + (inCell ? std::to_string(assumed.digit) : cellName(assumed.cell))
                + ", " + consequences(branch);
        }
        return text;
    }

} // namespace

std::string describeForcing(const Step &step)
{
    const Deduction &first = step.branches.front().deductions.front();
    // With a single branch, the assumption itself leads to the clash, so the sentence refutes it
    // directly.
    if (step.branches.size() == 1) {
        return cellName(first.cell) + " is not " + std::to_string(first.digit)
            + ", for if it were, " + consequences(step.branches.front());
    }
    std::vector<std::string> cases;
    // An empty units list means the cases are the digits of one cell; otherwise they are the cells
    // where first.digit can go in a unit.
    const bool inCell = step.units.empty();
    for (const Branch &branch : step.branches) {
        const Deduction &assumed = branch.deductions.front();
        cases.push_back(inCell ? std::to_string(assumed.digit) : cellName(assumed.cell));
    }
    const std::string premise = inCell ? cellName(first.cell) + " is " + joinWithOr(cases)
                                       : "in " + unitName(step.units.front()) + ", "
            + std::to_string(first.digit) + " is in " + joinWithOr(cases);
    // For example: "r1c1 is 3 or 5; if 3, ...; if 5, ...; so 7 goes from r2c2 in every case".
    return premise + casesText(step, inCell) + "; so " + conclusionText(step) + " in every case";
}

} // namespace solver
