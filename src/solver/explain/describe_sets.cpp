/*
 * Writes the sentence bodies for set-based steps: ALS-XZ, ALS-XY-wing, doubly linked sets, ALS
 * chains, death blossoms and Sue de Coq. Each sentence names set i through setText, which pairs
 * step.sets[i] with step.units[i], so the two vectors are read in parallel. In step.digits the
 * joining digits come in order and the eliminated digit z comes last. Sue de Coq instead reads its
 * digits as an ascending run followed by the digits both sides share. What is struck is written by
 * eliminatedCells or eliminationsByCell.
 */
#include "explain/family_sentences.h"
#include "explain/sentence_parts.h"
#include "explain/unit_name.h"
#include "techniques/units.h"
#include "translation.h"

// The sentences of the sets: almost locked sets, each named by its cells and group, and
// Sue de Coq.
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    // "r1c1 and r1c2 in row 1"
    std::string setText(const Step &step, std::size_t set)
    {
        // units must have an entry for every set index the caller passes in.
        return fill(translate("Step", "%1 %2", "cells in a group"),
            { joinWithAnd(cellNames(step.sets[set])),
                unitName(step.units[set], UnitForm::WithIn) });
    }

} // namespace

std::string describeAlmostLockedSets(const Step &step)
{
    // digits[0] is the first joining digit and the last entry is z. For AlsXz there are two
    // digits; otherwise there are three, with y in the middle.
    const std::string x = std::to_string(step.digits[0]);
    const std::string z = std::to_string(step.digits.back());
    // AlsXz names two sets; every other technique that reaches this function is written as a
    // three-set wing.
    if (step.technique == Technique::AlsXz)
        return fill(translate("Step",
                        "%1 and %2 each hold one digit more than cells; every %3 of the first sees "
                        "every %3 of the second, so one set holds no %3 and is locked, and %4 lies "
                        "in one of them: %4 goes from %5"),
            { setText(step, 0), setText(step, 1), x, z, eliminatedCells(step) });
    // y is read only on the three-set path, so only that path needs three digits.
    const std::string y = std::to_string(step.digits[1]);
    return fill(translate("Step",
                    "%1, %2 and %3 each hold one digit more than cells; every %4 of the first sees "
                    "every %4 of the third, and every %5 of the second every %5 of the third; were "
                    "%6 in neither the first nor the second, the first would hold %4, the third "
                    "%5, and the second would lack a digit: %6 goes from %7"),
        { setText(step, 0), setText(step, 1), setText(step, 2), x, y, z, eliminatedCells(step) });
}

// Both sets, the two digits that join them, then every mark struck, by cell.
std::string describeDoublyLinkedSets(const Step &step)
{
    // The two digits are the ones that join the sets; both are restricted on the two sets at once.
    const std::string x = std::to_string(step.digits[0]);
    const std::string y = std::to_string(step.digits[1]);
    return fill(translate("Step",
                    "%1 and %2 each hold one digit more than cells; every %3 of the first sees "
                    "every %3 of the second, and every %4 every %4; a set holding both would "
                    "leave the other short of two digits, so each holds one of %3 and %4 and "
                    "all its other digits (%5)"),
        { setText(step, 0), setText(step, 1), x, y, eliminationsByCell(step.eliminations) });
}

// The sets in the chain's order, the digits that join them in turn, then z.
std::string describeAlsChain(const Step &step)
{
    // The sets are folded left: three sets give "A, then B, then C" through nested fill calls.
    std::string sets = setText(step, 0);
    for (std::size_t set = 1; set < step.sets.size(); ++set)
        sets = fill(
            translate("Step", "%1, then %2", "sets of a chain"), { sets, setText(step, set) });
    // Every digit but the last joins a set to the next one, so n sets carry n-1 joins and then z.
    // For example, three sets with digits {4, 7, 2} join by 4 and then 7, and z is 2.
    const std::vector<int> joins(step.digits.begin(), step.digits.end() - 1);
    return fill(translate("Step",
                    "%1 each hold one digit more than cells, and each is joined to the next by a "
                    "digit whose every place in the one sees every place in the other (%2 in "
                    "turn); were %3 in neither the first nor the last, each set but the last "
                    "would hold the digit that joins it to the next, and the last, without that "
                    "digit and without %3, would have too few digits: %3 goes from %4"),
        { sets, joinWithAnd(digitNames(joins)), std::to_string(step.digits.back()),
            eliminatedCells(step) });
}

// The stem and its digits, each digit's petal in turn, then z.
std::string describeDeathBlossom(const Step &step)
{
    // The stem is the last set, and its first cell names it.
    const std::string stem = cellNames(step.sets.back()).front();
    // Petal i is step.sets[i] and belongs to stemDigits[i]; the index lines the two up.
    const std::vector<int> stemDigits(step.digits.begin(), step.digits.end() - 1);
    std::string petals;
    for (std::size_t petal = 0; petal < stemDigits.size(); ++petal) {
        const std::string one = fill(translate("Step", "for %1, %2", "a petal of a death blossom"),
            { std::to_string(stemDigits[petal]), setText(step, petal) });
        // The first petal stands alone, and each later one is appended after "; ".
        petals = petal == 0
            ? one
            : fill(translate("Step", "%1; %2", "petals of a death blossom"), { petals, one });
    }
    const std::string z = std::to_string(step.digits.back());
    return fill(translate("Step",
                    "%1 holds only %2; each digit has a set of one digit more than cells whose "
                    "every place of it sees %1: %3; whichever digit %1 holds, its set loses it "
                    "and holds all its others, so %4 lies in one set: %4 goes from %5"),
        { stem, joinWithAnd(digitNames(stemDigits)), petals, z, eliminatedCells(step) });
}

// The step's sets: the meeting cells, the line's side, the box's side; its digits ascending,
// then those that both sides hold.
std::string describeSueDeCoq(const Step &step)
{
    // The ascending run ends at the first digit that is not greater than the one before it. For
    // example, {1, 4, 6, 8, 4} gives distinct 4, so all is {1, 4, 6, 8} and shared is {4}.
    std::size_t distinct = 1;
    while (distinct < step.digits.size() && step.digits[distinct] > step.digits[distinct - 1])
        ++distinct;
    // The cast to long makes the iterator offset signed.
    const std::vector<int> all(step.digits.begin(), step.digits.begin() + long(distinct));
    const std::vector<int> shared(step.digits.begin() + long(distinct), step.digits.end());
    const std::string meeting = joinWithAnd(cellNames(step.sets[0]));
    const std::string line = joinWithAnd(cellNames(step.sets[1]));
    const std::string box = joinWithAnd(cellNames(step.sets[2]));
    const std::string digits = joinWithAnd(digitNames(all));
    const std::string gone = eliminationsByCell(step.eliminations);
    // With no shared digit the two sides are disjoint, so every cell counts one digit.
    if (shared.empty())
        return fill(translate("Step",
                        "%1, where %2 meets %3, %4 of the line and %5 of the box hold only %6, as "
                        "many digits as cells, and the two sides share none; so the digits of %4 "
                        "go from the rest of the line, those of %5 from the rest of the box, and "
                        "the others from both (%7)"),
            { meeting, unitName(step.units[0]), unitName(step.units[1]), line, box, digits, gone });
    // %8 is passed last even though it appears in the middle of the template.
    return fill(translate("Step",
                    "%1, where %2 meets %3, %4 of the line and %5 of the box hold only %6, as "
                    "many digits as cells once %8, which both sides hold, is counted twice, for "
                    "it may lie once on each side; so the digits of %4 go from the rest of the "
                    "line, those of %5 from the rest of the box, and the others from both (%7)"),
        { meeting, unitName(step.units[0]), unitName(step.units[1]), line, box, digits, gone,
            joinWithAnd(digitNames(shared)) });
}

} // namespace solver
