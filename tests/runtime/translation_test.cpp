/*
 * Tests the translation helpers. fill() replaces each %k marker with its k-th argument in a single
 * pass. translate() gives back the English source with every %n set to the count when no
 * translator is installed. With a translator installed, translate() hands it the context, source,
 * disambiguation and count and returns its answer. A test that installs a translator has to
 * install nullptr again, so later tests get the untranslated path.
 */
#include "translation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Translation, FillsEachPlaceOnceSoThatAnArgumentsOwnPercentStays)
{
    // %2 becomes "b" and %1 becomes "a%2". The %2 that arrives inside the argument is not read
    // again, which gives "b before a%2".
    EXPECT_EQ(translation::fill("%2 before %1", { "a%2", "b" }), "b before a%2");
    // A percent sign followed by a space stays as it is. %3 has no third argument, so it stays as
    // text.
    EXPECT_EQ(translation::fill("100% of %1, %3 unset", { "x" }), "100% of x, %3 unset");
}

TEST(Translation, WithoutATranslatorGivesTheEnglishWithItsCount)
{
    EXPECT_EQ(translation::translate("Check", "No mistakes so far."), "No mistakes so far.");
    EXPECT_EQ(translation::translate("Check", "%n of %n", nullptr, 12), "12 of 12");
    // When no count is passed, %n stays in the text.
    EXPECT_EQ(translation::translate("Check", "%n kept"), "%n kept");
}

// Written by recordingTranslator so that the test can see which arguments reached it.
std::string lastAsked;

std::string recordingTranslator(
    const char *context, const char *source, const char *disambiguation, int n)
{
    // A null disambiguation is recorded as "-", which keeps the record readable.
    lastAsked = std::string(context) + "|" + source + "|" + (disambiguation ? disambiguation : "-")
        + "|" + std::to_string(n);
    return "translated";
}

TEST(Translation, AsksTheInstalledTranslatorWithEverythingItNeeds)
{
    translation::install(recordingTranslator);
    const std::string answer = translation::translate("Unit", "row %1", "after of", 3);
    // Uninstalled straight after the call, so the check on the last line below sees the
    // untranslated path again.
    translation::install(nullptr);
    EXPECT_EQ(answer, "translated");
    EXPECT_EQ(lastAsked, "Unit|row %1|after of|3");
    EXPECT_EQ(translation::translate("Unit", "row %1"), "row %1");
}

} // namespace

namespace {

struct CountCase
{
    int n;
    const char *english; // the text with its count, and %1 filled in
};

// Makes a failing case print only its count.
void PrintTo(const CountCase &c, std::ostream *out)
{
    *out << "n = " << c.n;
}

class TranslationCount : public ::testing::TestWithParam<CountCase>
{ };

// Every count, none and one included, takes the place of each %n; then fill() the rest.
TEST_P(TranslationCount, TakesThePlaceOfEveryPercentNWithoutATranslator)
{
    const std::string text = translation::translate(
        "Check", "%n placed digits are wrong in %1; %n to go.", nullptr, GetParam().n);
    // translate() has already replaced both %n markers, so fill() is left with only %1 to set.
    EXPECT_EQ(translation::fill(text, { "row 4" }), GetParam().english);
}

// Names each case after its count, for example Count81.
INSTANTIATE_TEST_SUITE_P(Counts, TranslationCount,
    ::testing::Values(CountCase { 0, "0 placed digits are wrong in row 4; 0 to go." },
        CountCase { 1, "1 placed digits are wrong in row 4; 1 to go." },
        CountCase { 2, "2 placed digits are wrong in row 4; 2 to go." },
        CountCase { 9, "9 placed digits are wrong in row 4; 9 to go." },
        CountCase { 10, "10 placed digits are wrong in row 4; 10 to go." },
        CountCase { 81, "81 placed digits are wrong in row 4; 81 to go." }),
    [](const auto &info) { return "Count" + std::to_string(info.param.n); });

} // namespace
