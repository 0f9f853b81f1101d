// The picture dialog's name: a name that ends in ".png" or ".svg" in any case keeps it, and
// the saved file's bytes follow that ending (picture_format_test.cpp); any other name gets the
// chosen filter's.
#include "file_dialog.h"

#include <gtest/gtest.h>

namespace {

struct PictureNameCase
{
    const char *typed;
    PictureFilter chosen;
    const char *saved;
};

void PrintTo(const PictureNameCase &entry, std::ostream *out)
{
    *out << entry.typed << (entry.chosen == PictureFilter::Svg ? " as SVG" : " as PNG");
}

class PictureName : public ::testing::TestWithParam<PictureNameCase>
{ };

TEST_P(PictureName, GetsTheChosenFiltersExtensionUnlessItHasOne)
{
    EXPECT_EQ(pictureFileName(GetParam().typed, GetParam().chosen), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Names, PictureName,
    ::testing::Values(PictureNameCase { "/tmp/board", PictureFilter::Png, "/tmp/board.png" },
        PictureNameCase { "/tmp/board", PictureFilter::Svg, "/tmp/board.svg" },
        PictureNameCase { "/tmp/board.SVG", PictureFilter::Png, "/tmp/board.SVG" },
        PictureNameCase { "/tmp/board.png", PictureFilter::Svg, "/tmp/board.png" },
        PictureNameCase { "/tmp/Board.Png", PictureFilter::Png, "/tmp/Board.Png" },
        PictureNameCase { "/tmp/board.jpg", PictureFilter::Svg, "/tmp/board.jpg.svg" },
        PictureNameCase { "/tmp/svg", PictureFilter::Png, "/tmp/svg.png" },
        PictureNameCase { "/tmp/a.svg.txt", PictureFilter::Png, "/tmp/a.svg.txt.png" }));

} // namespace
