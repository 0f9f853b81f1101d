/*
 * Builds the board check's sentences through translate in the "Check" context, with numbers put in
 * by fill. Counts choose between a fixed singular text and a %n form that the translation layer is
 * given the count for.
 */
#include "explain/check_messages.h"

#include "translation.h"

namespace solver::messages {

using translation::fill;
using translation::translate;

std::string repeatedDigit(int digit, int times, const std::string &inUnit)
{
    const std::string number = std::to_string(digit);
    // Two and three times have their own texts; any other count goes through the %n form with
    // times as the number.
    if (times == 2)
        return fill(translate("Check", "%1 appears twice %2."), { number, inUnit });
    if (times == 3)
        return fill(translate("Check", "%1 appears three times %2."), { number, inUnit });
    return fill(translate("Check", "%1 appears %n times %2.", nullptr, times), { number, inUnit });
}

std::string noSolution()
{
    return translate("Check", "This board has no solution.");
}

std::string manySolutions()
{
    return translate("Check", "This board has more than one solution.");
}

std::string wrongDigits(int count)
{
    // Only a count of one gets the singular text; every other count, 0 included, uses the %n form.
    return count == 1 ? translate("Check", "1 placed digit is wrong.")
                      : translate("Check", "%n placed digits are wrong.", nullptr, count);
}

std::string wrongMarks(int count)
{
    // As in wrongDigits, only a count of one gets the singular text.
    return count == 1
        ? translate("Check", "1 cell has pencil marks that rule out the right digit.")
        : translate(
            "Check", "%n cells have pencil marks that rule out the right digit.", nullptr, count);
}

std::string noMistakes()
{
    return translate("Check", "No mistakes so far.");
}

std::string solved()
{
    return translate("Check", "Solved! Every digit is right.");
}

} // namespace solver::messages
