/*
 * Tests strToInt and the streaming IntegerText against one table: each case holds the expected
 * 32-bit value, or nothing when the text must be refused with ConvertError. The same table is fed
 * to IntegerText split at every position, so whatever it carries between append calls must not
 * change the result. Separate tests fix invalidIntegerError's message: text cut to 64 characters
 * and an ellipsis, and a byte such as E9 shown as é.
 */
#include "convert_error.h"
#include "integer_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

struct ConversionCase
{
    std::string text;
    std::optional<std::int32_t> value; // nothing: the text is refused
};

// PrintToString escapes the text, so embedded NULs show in failure messages.
void PrintTo(const ConversionCase &c, std::ostream *os)
{
    *os << ::testing::PrintToString(c.text);
}

std::string refusedMessage(const std::string &quoted)
{
    return "'" + quoted + "' is not a valid integer value";
}

class StrToIntTest : public ::testing::TestWithParam<ConversionCase>
{ };

TEST_P(StrToIntTest, ConvertsOrRefuses)
{
    const ConversionCase &c = GetParam();
    if (c.value) {
        EXPECT_EQ(strToInt(c.text), *c.value);
        return;
    }
    try {
        strToInt(c.text);
        FAIL() << "accepted";
    } catch (const ConvertError &error) {
        // The message quotes the text only up to its first NUL; with none, find gives npos and
        // substr keeps the whole text.
        EXPECT_EQ(error.what(), refusedMessage(c.text.substr(0, c.text.find('\0'))));
    }
}

// Streaming must not matter: the text fed in two pieces, split anywhere,
// converts as the whole.
TEST_P(StrToIntTest, SameResultWhenStreamedInPieces)
{
    const std::string &text = GetParam().text;
    // split runs from 0 to size inclusive, so both an empty first and an empty second piece are
    // tried.
    for (std::size_t split = 0; split <= text.size(); ++split) {
        IntegerText integer;
        integer.append(std::string_view(text).substr(0, split));
        integer.append(std::string_view(text).substr(split));
        if (GetParam().value)
            EXPECT_EQ(integer.value(), *GetParam().value) << "split at " << split;
        else
            EXPECT_THROW(integer.value(), ConvertError) << "split at " << split;
    }
}

// An empty optional marks a text that must be refused.
const std::optional<std::int32_t> Refused;

// Accepted: leading spaces, one sign, $, x, X, 0x or 0X for hex, extra leading zeros, text after a
// NUL. Hex is read as 32 bits, so $FFFFFFFF is -1, but decimal must fit int32, so 2147483648 is
// refused. Refused: trailing space, tab, two signs, a sign before a space, a prefix without
// digits.
INSTANTIATE_TEST_SUITE_P(Texts, StrToIntTest,
    ::testing::Values(ConversionCase { "7", 7 }, ConversionCase { "0", 0 },
        ConversionCase { "007", 7 }, ConversionCase { " 7", 7 }, ConversionCase { "   +7", 7 },
        ConversionCase { "-1", -1 }, ConversionCase { "-0", 0 }, ConversionCase { "$A", 10 },
        ConversionCase { "$a", 10 }, ConversionCase { "x1F", 31 }, ConversionCase { "X1f", 31 },
        ConversionCase { "0x1f", 31 }, ConversionCase { "0X1F", 31 }, ConversionCase { "-$1", -1 },
        ConversionCase { "+0x10", 16 }, ConversionCase { "2147483647", 2147483647 },
        ConversionCase { "-2147483648", -2147483647 - 1 }, ConversionCase { "$FFFFFFFF", -1 },
        ConversionCase { "$80000000", -2147483647 - 1 }, ConversionCase { "$000000001", 1 },
        ConversionCase { "0x00000000FFFF", 65535 }, ConversionCase { "7\0junk"s, 7 },
        ConversionCase { "", Refused }, ConversionCase { "   ", Refused },
        ConversionCase { "+", Refused }, ConversionCase { "-", Refused },
        ConversionCase { "x", Refused }, ConversionCase { "$", Refused },
        ConversionCase { "0x", Refused }, ConversionCase { "-$", Refused },
        ConversionCase { "7 ", Refused }, ConversionCase { "\t7", Refused },
        ConversionCase { "+-7", Refused }, ConversionCase { "- 7", Refused },
        ConversionCase { "00x1", Refused }, ConversionCase { "$$1", Refused },
        ConversionCase { "1e3", Refused }, ConversionCase { "12a", Refused },
        ConversionCase { "$G", Refused }, ConversionCase { "2147483648", Refused },
        ConversionCase { "-2147483649", Refused },
        ConversionCase { "99999999999999999999", Refused },
        ConversionCase { "$100000000", Refused },
        ConversionCase { "\0"s
                         "7",
            Refused },
        ConversionCase { "-\0"s
                         "7",
            Refused }));

// Exactly 64 characters pass unchanged; 1000 are cut to 64 and end in U+2026.
TEST(ConvertError, LongTextIsCutAtSixtyFourCharacters)
{
    const std::string text(1000, 'q');
    EXPECT_EQ(invalidIntegerError(text).what(), refusedMessage(std::string(64, 'q') + "\u2026"));
    EXPECT_EQ(
        invalidIntegerError(std::string(64, 'q')).what(), refusedMessage(std::string(64, 'q')));
}

TEST(ConvertError, EightBitCharactersAreShownAsThemselves)
{
    EXPECT_EQ(invalidIntegerError("\xE9t\xE9").what(), refusedMessage("\u00E9t\u00E9"));
}

// 256 appends of 4096 bytes; the message still shows only the first 64 and the ellipsis.
TEST(IntegerText, KeepsOnlyTheStartOfAHugeText)
{
    IntegerText integer;
    const std::string chunk(4096, 'z');
    for (int i = 0; i < 256; ++i)
        integer.append(chunk);
    try {
        integer.value();
        FAIL() << "accepted";
    } catch (const ConvertError &error) {
        EXPECT_EQ(error.what(), refusedMessage(std::string(64, 'z') + "\u2026"));
    }
}

} // namespace
