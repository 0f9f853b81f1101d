#include "describe_text.h"
#include "logical_solver.h"
#include "technique_name.h"
#include "units.h"

#include <algorithm>

namespace solver {
namespace {

    // "r1c7: 3, 8; r1c9: 8"
    std::string eliminationsByCell(const std::vector<Elimination> &eliminations)
    {
        std::string text;
        for (std::size_t i = 0; i < eliminations.size(); ++i) {
            const bool newCell = i == 0 || eliminations[i].cell != eliminations[i - 1].cell;
            if (newCell)
                text += (i == 0 ? "" : "; ") + cellName(eliminations[i].cell) + ": ";
            else
                text += ", ";
            text += std::to_string(eliminations[i].digit);
        }
        return text;
    }

    std::string eliminatedCells(const Step &step)
    {
        std::vector<int> cells;
        for (const Elimination &gone : step.eliminations)
            cells.push_back(gone.cell);
        return joinWithCommas(cellNames(cells));
    }

    // "rows 2 and 7"
    std::string linesName(const std::vector<int> &units)
    {
        std::vector<std::string> numbers;
        for (int unit : units)
            numbers.push_back(std::to_string(unit % BoardSize + 1));
        return (units.front() < FirstColumnUnit ? "rows " : "columns ") + joinWithAnd(numbers);
    }

    // "r5c1 (1, 3)"
    std::string cellWithMarks(int cell, std::vector<int> digits)
    {
        std::sort(digits.begin(), digits.end());
        return cellName(cell) + " (" + joinWithCommas(digitNames(digits)) + ")";
    }

    std::string describeFish(const Step &step)
    {
        const std::size_t size = step.units.size() / 2;
        const std::vector<int> base(step.units.begin(), step.units.begin() + long(size));
        const std::vector<int> cover(step.units.begin() + long(size), step.units.end());
        return std::to_string(step.digits[0]) + " in " + linesName(base) + " lies only in "
            + linesName(cover) + ", so it goes from " + eliminatedCells(step);
    }

    // Base lines, cover lines, then the fins' box.
    std::string describeFinnedFish(const Step &step)
    {
        const std::size_t size = (step.units.size() - 1) / 2;
        const std::vector<int> base(step.units.begin(), step.units.begin() + long(size));
        const std::vector<int> cover(
            step.units.begin() + long(size), step.units.begin() + long(2 * size));
        const int box = step.units.back();
        std::vector<int> fins;
        for (int cell : step.cells) {
            const int line = base.front() < FirstColumnUnit ? colOf(cell) : rowOf(cell);
            bool inCover = false;
            for (int unit : cover)
                inCover = inCover || unit % BoardSize == line;
            if (!inCover)
                fins.push_back(cell);
        }
        const std::string digit = std::to_string(step.digits[0]);
        return digit + " in " + linesName(base) + " lies only in " + linesName(cover)
            + " or in the fin" + (fins.size() > 1 ? "s " : " ") + joinWithAnd(cellNames(fins))
            + " of " + unitName(box) + ", so it goes from " + eliminatedCells(step);
    }

    // The pivot is x or y (or z too, for an XYZ-wing), so one of the cells is z.
    std::string describeWing(const Step &step)
    {
        const int x = step.digits[0], y = step.digits[1], z = step.digits[2];
        const std::string pincers = cellWithMarks(step.cells[1], { x, z }) + " or "
            + cellWithMarks(step.cells[2], { y, z });
        const std::string zName = std::to_string(z);
        const std::string why = step.technique == Technique::XyWing
            ? "as " + cellName(step.cells[0]) + " is " + std::to_string(std::min(x, y)) + " or "
                + std::to_string(std::max(x, y)) + ", " + pincers
            : "one of " + cellWithMarks(step.cells[0], { x, y, z }) + ", " + pincers;
        return why + " is " + zName + ", so " + zName + " goes from " + eliminatedCells(step);
    }

    std::string describeSubset(const Step &step)
    {
        const std::string cells = joinWithAnd(cellNames(step.cells));
        const std::string digits = joinWithAnd(digitNames(step.digits));
        const std::string unit = unitName(step.units[0]);
        const std::string gone = " (" + eliminationsByCell(step.eliminations) + ")";
        if (isNaked(step.technique))
            return cells + " hold only " + digits + ", so these go from the rest of " + unit + gone;
        return "in " + unit + ", " + digits + " fit only in " + cells
            + ", so the other digits go from these cells" + gone;
    }

    std::string describeBody(const Step &step)
    {
        const std::string digit = std::to_string(step.digits.front());
        const std::string cell = cellName(step.cells.front());
        switch (step.technique) {
        case Technique::FullHouse:
            return cell + " is the last empty cell of " + unitName(step.units[0]) + ", so it is "
                + digit;
        case Technique::HiddenSingle:
            return "in " + unitName(step.units[0]) + ", " + digit + " fits only in " + cell;
        case Technique::NakedSingle:
            return cell + " can only be " + digit;
        case Technique::Pointing:
        case Technique::Claiming:
            return "in " + unitName(step.units[0]) + ", " + digit + " lies only in "
                + unitName(step.units[1]) + ", so it goes from " + eliminatedCells(step);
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
        default:
            return describeSubset(step);
        }
    }

} // namespace

std::string describe(const Step &step)
{
    return techniqueName(step.technique) + ": " + describeBody(step);
}

} // namespace solver
