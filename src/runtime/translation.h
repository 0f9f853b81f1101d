#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The program's texts in the user's language. The libraries under the window
// know no toolkit, so they name each text as Qt's tr() does, by a context and
// its English source, and the window installs Qt's translator to answer. lupdate
// finds the texts by the name translate(); the English source is the answer
// while no translator is installed, as in the libraries' own tests.
namespace translation {

// Qt's QCoreApplication::translate: n < 0 for a text without a count.
using Translator
    = std::string (*)(const char *context, const char *source, const char *disambiguation, int n);

// Set once at start, before any text is asked for; nullptr gives English back.
void install(Translator translator);

// The disambiguation tells apart two uses of one English source that other
// languages say differently ("row %1" as a subject and after "of"). A text with
// a count n has "%n" for it, and the languages with more plural forms than
// English choose theirs by n.
std::string translate(
    const char *context, const char *source, const char *disambiguation = nullptr, int n = -1);

// The pattern with %1 to %9 replaced by the arguments, as QString::arg does,
// in one pass, so that an argument's own "%2" stays as it is.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace translation
