#include "translation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Translation, FillsEachPlaceOnceSoThatAnArgumentsOwnPercentStays)
{
    EXPECT_EQ(translation::fill("%2 before %1", { "a%2", "b" }), "b before a%2");
    EXPECT_EQ(translation::fill("100% of %1, %3 unset", { "x" }), "100% of x, %3 unset");
}

TEST(Translation, WithoutATranslatorGivesTheEnglishWithItsCount)
{
    EXPECT_EQ(translation::translate("Check", "No mistakes so far."), "No mistakes so far.");
    EXPECT_EQ(translation::translate("Check", "%n of %n", nullptr, 12), "12 of 12");
    EXPECT_EQ(translation::translate("Check", "%n kept"), "%n kept");
}

std::string lastAsked;

std::string recordingTranslator(
    const char *context, const char *source, const char *disambiguation, int n)
{
    lastAsked = std::string(context) + "|" + source + "|" + (disambiguation ? disambiguation : "-")
        + "|" + std::to_string(n);
    return "translated";
}

TEST(Translation, AsksTheInstalledTranslatorWithEverythingItNeeds)
{
    translation::install(recordingTranslator);
    const std::string answer = translation::translate("Unit", "row %1", "after of", 3);
    translation::install(nullptr);
    EXPECT_EQ(answer, "translated");
    EXPECT_EQ(lastAsked, "Unit|row %1|after of|3");
    EXPECT_EQ(translation::translate("Unit", "row %1"), "row %1");
}

} // namespace
