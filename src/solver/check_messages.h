#pragma once

#include <string>

// Every sentence the board check shows, in one place.
namespace solver::messages {

// "5 appears twice in row 4"
std::string repeatedDigit(int digit, int times, const std::string &unit);
std::string noSolution();
std::string manySolutions();
std::string wrongDigits(int count);
std::string wrongMarks(int count);
std::string noMistakes();
std::string solved();

} // namespace solver::messages
