/*
 * Builds the fixed English sentences the board check shows, choosing singular or plural wording by
 * the count it is given.
 */
#include "check_messages.h"

namespace solver::messages {

std::string repeatedDigit(int digit, int times, const std::string &unit)
{
    // Two and three get words, and larger counts get digits. For example, repeatedDigit(5, 4, "row
    // 4") gives "5 appears 4 times in row 4".
    const std::string howOften = times == 2 ? "twice"
        : times == 3                        ? "three times"
                                            : std::to_string(times) + " times";
    return std::to_string(digit) + " appears " + howOften + " in " + unit;
}

std::string noSolution()
{
    return "This board has no solution.";
}

std::string manySolutions()
{
    return "This board has more than one solution.";
}

std::string wrongDigits(int count)
{
    // A count of 1 takes the singular verb, and every other count, zero included, takes the
    // plural.
    return count == 1 ? "1 placed digit is wrong."
                      : std::to_string(count) + " placed digits are wrong.";
}

std::string wrongMarks(int count)
{
    return std::to_string(count)
        + (count == 1 ? " cell has pencil marks that rule out the right digit."
                      : " cells have pencil marks that rule out the right digit.");
}

std::string noMistakes()
{
    return "No mistakes so far.";
}

std::string solved()
{
    return "Solved! Every digit is right.";
}

} // namespace solver::messages
