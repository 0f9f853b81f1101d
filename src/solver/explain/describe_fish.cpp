/*
 * Writes the fish sentences from a step's units. Base lines come first, then cover lines, and the
 * finned kinds carry the fins' box last. Fins are the step's cells that no cover line holds. Plain
 * and finned fish test this by line number. Franken and mutant fish, whose groups may be rows,
 * columns and boxes, test it through each cell's own groups.
 */
#include "explain/family_sentences.h"
#include "explain/sentence_parts.h"
#include "explain/unit_name.h"
#include "techniques/units.h"
#include "translation.h"

#include <algorithm>

// The sentences of the fish, plain and finned: the digit, its base lines and cover lines.
namespace solver {
namespace {

    using translation::fill;
    using translation::translate;

    // "in rows 2 and 7"
    std::string linesName(const std::vector<int> &units)
    {
        std::vector<std::string> numbers;
        for (int unit : units)
            numbers.push_back(std::to_string(unit % BoardSize + 1));
        // Only the first unit decides between rows and columns, so the lines passed must all be of
        // one kind.
        return fill(units.front() < FirstColumnUnit ? translate("Unit", "in rows %1")
                                                    : translate("Unit", "in columns %1"),
            { joinWithAnd(numbers) });
    }

} // namespace

std::string describeFish(const Step &step)
{
    // Base and cover counts are equal, so the units split in half: a swordfish's 6 units give 3
    // base and 3 cover.
    const std::size_t size = step.units.size() / 2;
    const std::vector<int> base(step.units.begin(), step.units.begin() + long(size));
    const std::vector<int> cover(step.units.begin() + long(size), step.units.end());
    return fill(translate("Step", "%1 %2 lies only %3, so it goes from %4"),
        { std::to_string(step.digits[0]), linesName(base), linesName(cover),
            eliminatedCells(step) });
}

// Base lines, cover lines, then the fins' box.
std::string describeFinnedFish(const Step &step)
{
    // The box comes off before halving: 5 units give 2 base lines, 2 cover lines and the box.
    const std::size_t size = (step.units.size() - 1) / 2;
    const std::vector<int> base(step.units.begin(), step.units.begin() + long(size));
    const std::vector<int> cover(
        step.units.begin() + long(size), step.units.begin() + long(2 * size));
    const int box = step.units.back();
    std::vector<int> fins;
    for (int cell : step.cells) {
        // Cover lines cross the base lines, so a cell of base rows is matched by its column, and
        // of base columns by its row.
        const int line = base.front() < FirstColumnUnit ? colOf(cell) : rowOf(cell);
        bool inCover = false;
        for (int unit : cover)
            inCover = inCover || unit % BoardSize == line;
        if (!inCover)
            fins.push_back(cell);
    }
    // One fin and several fins have separate texts so that each can be translated whole.
    const std::string pattern = fins.size() > 1
        ? translate("Step", "%1 %2 lies only %3 or in the fins %4 of %5, so it goes from %6")
        : translate("Step", "%1 %2 lies only %3 or in the fin %4 of %5, so it goes from %6");
    return fill(pattern,
        { std::to_string(step.digits[0]), linesName(base), linesName(cover),
            joinWithAnd(cellNames(fins)), unitName(box, UnitForm::AfterOf),
            eliminatedCells(step) });
}

// Base groups, then cover groups; the fins are the base's cells that no cover holds.
std::string describeFrankenFish(const Step &step)
{
    // No box comes last here, so the units split evenly into base and cover.
    const std::size_t size = step.units.size() / 2;
    std::vector<std::string> base, cover;
    for (std::size_t i = 0; i < step.units.size(); ++i)
        (i < size ? base : cover).push_back(unitName(step.units[i], UnitForm::WithIn));
    std::vector<int> fins;
    for (int cell : step.cells) {
        const auto &units = Units.ofCell[cell];
        // A cell counts as covered if any cover group is among the groups it belongs to.
        const bool covered = std::any_of(step.units.begin() + long(size), step.units.end(),
            [&](int unit) { return std::find(units.begin(), units.end(), unit) != units.end(); });
        if (!covered)
            fins.push_back(cell);
    }
    const std::string digit = std::to_string(step.digits[0]);
    // With no fins, the step is worded like a plain fish.
    if (fins.empty())
        return fill(translate("Step", "%1 %2 lies only %3, so it goes from %4"),
            { digit, joinWithAnd(base), joinWithAnd(cover), eliminatedCells(step) });
    const std::string pattern = fins.size() > 1
        ? translate("Step", "%1 %2 lies only %3 or in the fins %4, so it goes from %5")
        : translate("Step", "%1 %2 lies only %3 or in the fin %4, so it goes from %5");
    return fill(pattern,
        { digit, joinWithAnd(base), joinWithAnd(cover), joinWithAnd(cellNames(fins)),
            eliminatedCells(step) });
}

} // namespace solver
