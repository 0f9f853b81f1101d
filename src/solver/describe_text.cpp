/*
 * Turns lists of words, cells and digits into the joined phrases the step sentences use. The three
 * public joins share one loop that puts ", " between items and the given word before the last.
 */
#include "describe_text.h"

namespace solver {
namespace {

    std::string joinWith(const std::vector<std::string> &items, const std::string &last)
    {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0)
                text += i + 1 == items.size() ? last : ", ";
            text += items[i];
        }
        return text;
    }

} // namespace

std::string joinWithAnd(const std::vector<std::string> &items)
{
    return joinWith(items, " and ");
}

std::string joinWithOr(const std::vector<std::string> &items)
{
    return joinWith(items, " or ");
}

std::string joinWithCommas(const std::vector<std::string> &items)
{
    return joinWith(items, ", ");
}

std::vector<std::string> cellNames(const std::vector<int> &cells)
{
    std::vector<std::string> names;
    // Names keep the input order and any repeats.
    for (int cell : cells)
        names.push_back(cellName(cell));
    return names;
}

std::vector<std::string> digitNames(const std::vector<int> &digits)
{
    std::vector<std::string> names;
    for (int digit : digits)
        names.push_back(std::to_string(digit));
    return names;
}

} // namespace solver
