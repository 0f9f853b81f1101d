/*
 * Turns a solver Step into one sentence. describe puts the technique's name before a body that
 * describeBody chooses by technique. Singles, pointing and claiming, fish, wings and subsets are
 * described here; the other techniques go to describers declared in describe_text.h. Each sentence
 * here is a translated pattern whose %1.. slots fill supplies, so word order can change per
 * language. Each describer reads step.units, step.cells and step.digits in the layout its
 * technique uses.
 */
#include "describe_text.h"
#include "logical_solver.h"
#include "technique_name.h"
#include "translation.h"
#include "units.h"

#include <algorithm>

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
        return fill(units.front() < FirstColumnUnit ? translate("Unit", "in rows %1")
                                                    : translate("Unit", "in columns %1"),
            { joinWithAnd(numbers) });
    }

    // "r5c1 (1, 3)"
    std::string cellWithMarks(int cell, std::vector<int> digits)
    {
        // Sorted so that the marks read in rising order whatever order the caller passes.
        std::sort(digits.begin(), digits.end());
        return cellName(cell) + " (" + joinWithCommas(digitNames(digits)) + ")";
    }

    std::string describeFish(const Step &step)
    {
        // units holds the base lines and then the cover lines, in two equal halves.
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
        // Here units also ends with the fins' box, which is taken off before halving.
        const std::size_t size = (step.units.size() - 1) / 2;
        const std::vector<int> base(step.units.begin(), step.units.begin() + long(size));
        const std::vector<int> cover(
            step.units.begin() + long(size), step.units.begin() + long(2 * size));
        const int box = step.units.back();
        std::vector<int> fins;
        for (int cell : step.cells) {
            // With row bases the cover lines are columns, so a cell is covered when its column is
            // one of them. A cell outside every cover line is a fin.
            const int line = base.front() < FirstColumnUnit ? colOf(cell) : rowOf(cell);
            bool inCover = false;
            for (int unit : cover)
                inCover = inCover || unit % BoardSize == line;
            if (!inCover)
                fins.push_back(cell);
        }
        // The plural wording is used only for two or more fins.
        const std::string pattern = fins.size() > 1
            ? translate("Step", "%1 %2 lies only %3 or in the fins %4 of %5, so it goes from %6")
            : translate("Step", "%1 %2 lies only %3 or in the fin %4 of %5, so it goes from %6");
        return fill(pattern,
            { std::to_string(step.digits[0]), linesName(base), linesName(cover),
                joinWithAnd(cellNames(fins)), unitName(box, UnitForm::AfterOf),
                eliminatedCells(step) });
    }

    // The pivot is x or y (or z too, for an XYZ-wing), so one of the cells is z.
    std::string describeWing(const Step &step)
    {
        // digits holds x, y and z in that order; cells[1] holds x and z, and cells[2] holds y and
        // z.
        const int x = step.digits[0], y = step.digits[1], z = step.digits[2];
        const std::string first = cellWithMarks(step.cells[1], { x, z });
        const std::string second = cellWithMarks(step.cells[2], { y, z });
        // XY-wing: the pivot cells[0] holds x and y, which are named in rising order.
        if (step.technique == Technique::XyWing)
            return fill(translate("Step", "as %1 is %2 or %3, %4 or %5 is %6, so %6 goes from %7"),
                { cellName(step.cells[0]), std::to_string(std::min(x, y)),
                    std::to_string(std::max(x, y)), first, second, std::to_string(z),
                    eliminatedCells(step) });
        // XYZ-wing: the pivot holds all three digits, so it is listed as a third cell that may be
        // z.
        return fill(translate("Step", "one of %1, %2 or %3 is %4, so %4 goes from %5"),
            { cellWithMarks(step.cells[0], { x, y, z }), first, second, std::to_string(z),
                eliminatedCells(step) });
    }

    std::string describeSubset(const Step &step)
    {
        const std::string cells = joinWithAnd(cellNames(step.cells));
        const std::string digits = joinWithAnd(digitNames(step.digits));
        const std::string gone = eliminationsByCell(step.eliminations);
        // Naked: the cells hold only these digits. Hidden: the digits fit only in these cells, so
        // the sentence opens with the unit.
        if (isNaked(step.technique))
            return fill(translate("Step", "%1 hold only %2, so these go from the rest of %3 (%4)"),
                { cells, digits, unitName(step.units[0], UnitForm::AfterOf), gone });
        return fill(translate("Step",
                        "%1, %2 fit only in %3, so the other digits go from these cells (%4)"),
            { unitName(step.units[0], UnitForm::WithIn), digits, cells, gone });
    }

    std::string describeBody(const Step &step)
    {
        // The first digit and cell are taken before the switch, so every step that reaches here
        // needs at least one of each.
        const std::string digit = std::to_string(step.digits.front());
        const std::string cell = cellName(step.cells.front());
        switch (step.technique) {
        case Technique::FullHouse:
            return fill(translate("Step", "%1 is the last empty cell of %2, so it is %3"),
                { cell, unitName(step.units[0], UnitForm::AfterOf), digit });
        case Technique::HiddenSingle:
            return fill(translate("Step", "%1, %2 fits only in %3"),
                { unitName(step.units[0], UnitForm::WithIn), digit, cell });
        case Technique::NakedSingle:
            return fill(translate("Step", "%1 can only be %2"), { cell, digit });
        case Technique::Pointing:
        case Technique::Claiming:
            // In units[0], the digit lies only within units[1], and the cells it goes from are
            // those eliminatedCells names.
            return fill(translate("Step", "%1, %2 lies only %3, so it goes from %4"),
                { unitName(step.units[0], UnitForm::WithIn), digit,
                    unitName(step.units[1], UnitForm::WithIn), eliminatedCells(step) });
        case Technique::XWing:
        case Technique::Swordfish:
        case Technique::Jellyfish:
            return describeFish(step);
        case Technique::FinnedXWing:
        case Technique::SashimiXWing:
        case Technique::FinnedSwordfish:
        case Technique::SashimiSwordfish:
        case Technique::FinnedJellyfish:
        case Technique::SashimiJellyfish:
            return describeFinnedFish(step);
        case Technique::XyWing:
        case Technique::XyzWing:
            return describeWing(step);
        case Technique::WxyzWing:
            return describeWxyzWing(step);
        case Technique::UniqueRectangle:
        case Technique::BugPlusOne:
            return describeUniqueness(step);
        case Technique::UniqueRectangleType2:
        case Technique::UniqueRectangleType4:
        case Technique::HiddenUniqueRectangle:
            return describeRectangleType(step);
        case Technique::Skyscraper:
        case Technique::TwoStringKite:
        case Technique::TurbotFish:
        case Technique::EmptyRectangle:
        case Technique::WWing:
        case Technique::XChain:
        case Technique::XyChain:
        case Technique::RemotePairs:
        case Technique::Aic:
        case Technique::GroupedAic:
            return describeChain(step);
        case Technique::ContinuousNiceLoop:
        case Technique::GroupedNiceLoop:
            return describeLoop(step);
        case Technique::AlsXz:
        case Technique::AlsXyWing:
            return describeAlmostLockedSets(step);
        case Technique::SueDeCoq:
            return describeSueDeCoq(step);
        case Technique::ContradictionChain:
        case Technique::CellForcingChain:
        case Technique::UnitForcingChain:
        case Technique::ForcingNet:
        case Technique::NestedForcingNet:
            return describeForcing(step);
        // Any technique not listed above is described as a subset.
        default:
            return describeSubset(step);
        }
    }

} // namespace

std::string describe(const Step &step)
{
    return fill(translate("Step", "%1: %2"), { techniqueName(step.technique), describeBody(step) });
}

} // namespace solver
