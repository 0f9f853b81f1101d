#pragma once

#include <string>

namespace solver {

// How a group's name stands in a sentence. English says "row 4" as a subject
// and after "of", and "in row 4"; other languages decline the name, and some
// say the preposition differently before some words.
enum class UnitForm { Subject, AfterOf, WithIn };

// "row 4", "column 3", "box 5", counted from 1, in the user's language.
std::string unitName(int unit, UnitForm form = UnitForm::Subject);

} // namespace solver
