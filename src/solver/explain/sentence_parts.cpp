/*
 * Builds the shared pieces of step sentences: joined lists, names of cells and grouped nodes, and
 * a step's eliminations grouped by cell or by digit. Every list join goes through joinWith, which
 * folds the items left to right through a two-slot pattern, so only the last join takes the
 * translated "and" or "or".
 */
#include "explain/sentence_parts.h"

#include "translation.h"

namespace solver {
namespace {

    using translation::translate;

    // The last pair is joined by the pattern given, the others by "%1, %2".
    std::string joinWith(const std::vector<std::string> &items, const std::string &last)
    {
        // An empty list gives an empty string, and a single item comes back unchanged because the
        // loop never runs.
        if (items.empty())
            return {};
        std::string text = items.front();
        // Each pass puts the text so far in %1: for a, b, c with "%1 and %2", i=1 gives "a, b" and
        // i=2 gives "a, b and c".
        for (std::size_t i = 1; i < items.size(); ++i)
            text = translation::fill(i + 1 == items.size() ? last : "%1, %2", { text, items[i] });
        return text;
    }

} // namespace

std::string joinWithAnd(const std::vector<std::string> &items)
{
    return joinWith(items, translate("Step", "%1 and %2"));
}

std::string joinWithOr(const std::vector<std::string> &items)
{
    return joinWith(items, translate("Step", "%1 or %2"));
}

std::string joinWithCommas(const std::vector<std::string> &items)
{
    return joinWith(items, "%1, %2");
}

// "r1c2", or for a grouped node in one row "r1c23", in one column "r12c3".
std::string nodeCellsText(const std::vector<int> &cells)
{
    const auto all = [&](auto same) {
        for (int cell : cells) {
            if (!same(cell))
                return false;
        }
        return true;
    };
    std::string rows, cols;
    for (int cell : cells) {
        rows += char('1' + rowOf(cell));
        cols += char('1' + colOf(cell));
    }
    // The row test runs first, so a single cell takes it: cell 1 gives rows "1" and cols "2", so
    // "r1c2".
    if (all([&](int cell) { return rowOf(cell) == rowOf(cells.front()); }))
        return "r" + rows.substr(0, 1) + "c" + cols;
    if (all([&](int cell) { return colOf(cell) == colOf(cells.front()); }))
        return "r" + rows + "c" + cols.substr(0, 1);
    std::string text;
    for (int cell : cells)
        text += (text.empty() ? "" : "|") + cellName(cell);
    return text;
}

std::vector<std::string> cellNames(const std::vector<int> &cells)
{
    std::vector<std::string> names;
    for (int cell : cells)
        names.push_back(cellName(cell));
    return names;
}

std::string eliminatedCells(const Step &step)
{
    std::vector<int> cells;
    for (const Elimination &gone : step.eliminations)
        cells.push_back(gone.cell);
    return joinWithCommas(cellNames(cells));
}

std::string eliminationsByCell(const std::vector<Elimination> &eliminations)
{
    std::string text;
    for (std::size_t i = 0; i < eliminations.size(); ++i) {
        // A new group starts only where the cell differs from the entry before, so one cell's
        // digits share a group only when adjacent: r1c7 3, r1c7 8, r1c9 8 gives "r1c7: 3, 8; r1c9:
        // 8".
        const bool newCell = i == 0 || eliminations[i].cell != eliminations[i - 1].cell;
        if (newCell)
            text += (i == 0 ? "" : "; ") + cellName(eliminations[i].cell) + ": ";
        else
            text += ", ";
        text += std::to_string(eliminations[i].digit);
    }
    return text;
}

std::string eliminationsByDigit(const Step &step)
{
    std::string text;
    // Digits come out ascending whatever the eliminations' order, each with its cells in that
    // order; digits with no eliminations are skipped.
    for (int digit = 1; digit <= DigitCount; ++digit) {
        std::vector<int> cells;
        for (const Elimination &gone : step.eliminations) {
            if (gone.digit == digit)
                cells.push_back(gone.cell);
        }
        if (cells.empty())
            continue;
        const std::string gone = translation::fill(translate("Step", "%1 goes from %2"),
            { std::to_string(digit), joinWithCommas(cellNames(cells)) });
        text = text.empty() ? gone : translation::fill("%1; %2", { text, gone });
    }
    return text;
}

std::vector<std::string> digitNames(const std::vector<int> &digits)
{
    std::vector<std::string> names;
    for (int digit : digits)
        names.push_back(std::to_string(digit));
    return names;
}

} // namespace solver
