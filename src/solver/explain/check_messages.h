#pragma once

#include <string>

// Every sentence the board check shows, in one place, in the user's language.
namespace solver::messages {

// "5 appears twice in row 4.", the group named with its "in".
std::string repeatedDigit(int digit, int times, const std::string &inUnit);
std::string noSolution();
std::string manySolutions();
std::string wrongDigits(int count);
std::string wrongMarks(int count);
std::string noMistakes();
std::string solved();

} // namespace solver::messages
