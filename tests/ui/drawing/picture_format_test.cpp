// The format of a saved picture follows the name's ending, whatever its
// case: each file is judged by its first bytes, as a program that opens it
// would judge it, not by the code that chose the format.
#include "board.h"
#include "drawing/board_paper.h"
#include "temp_dir.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The eight bytes every PNG file begins with.
constexpr std::string_view PngSignature("\x89PNG\r\n\x1a\n", 8);

enum class Format { Svg, Png };

struct FormatCase
{
    const char *name;
    Format format;
};

void PrintTo(const FormatCase &entry, std::ostream *out)
{
    *out << entry.name;
}

class PictureFormat : public ::testing::TestWithParam<FormatCase>
{ };

TEST_P(PictureFormat, FollowsTheNamesEndingInAnyCase)
{
    const TempDir dir;
    TBoard board {};
    board[2][7].Value = 7;
    const std::string path = dir.file(GetParam().name);
    saveBoardPicture(QString::fromStdString(path), board, 1);
    const std::string bytes = readBytes(path);
    const bool png = bytes.starts_with(PngSignature);
    if (GetParam().format == Format::Png) {
        EXPECT_TRUE(png) << bytes.substr(0, 40);
        return;
    }
    EXPECT_FALSE(png);
    EXPECT_TRUE(bytes.starts_with("<?xml ")) << bytes.substr(0, 40);
    const std::size_t svg = bytes.find("<svg");
    ASSERT_NE(svg, std::string::npos);
    EXPECT_EQ(bytes.find('<', bytes.find("?>")), svg) << "the first element is not an svg";
}

INSTANTIATE_TEST_SUITE_P(Names, PictureFormat,
    ::testing::Values(FormatCase { "BOARD.SVG", Format::Svg },
        FormatCase { "board.svg", Format::Svg }, FormatCase { "Board.Svg", Format::Svg },
        FormatCase { "board.png", Format::Png }, FormatCase { "BOARD.PNG", Format::Png },
        FormatCase { "board.svg.png", Format::Png }, FormatCase { "svg", Format::Png }));

} // namespace
