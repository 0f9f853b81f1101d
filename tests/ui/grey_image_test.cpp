// The picture handed to the reader of puzzles: grey levels row by row, as
// the picture looks on white paper.
#include "grey_image.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct GreyCase
{
    const char *name;
    QRgb pixel; // with its alpha
    int low, high; // the grey level expected, within these
};

class GreyLevels : public ::testing::TestWithParam<GreyCase>
{ };

TEST_P(GreyLevels, ShowsEachPixelAsOnWhitePaper)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, GetParam().pixel);
    const picture::GreyImage grey = greyImageOf(image);
    ASSERT_EQ(grey.pixels.size(), 1u);
    EXPECT_GE(grey.pixels[0], GetParam().low);
    EXPECT_LE(grey.pixels[0], GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(Pixels, GreyLevels,
    ::testing::Values(GreyCase { "White", qRgb(255, 255, 255), 255, 255 },
        GreyCase { "Black", qRgb(0, 0, 0), 0, 0 },
        GreyCase { "Grey", qRgb(100, 100, 100), 99, 101 },
        GreyCase { "Transparent", qRgba(0, 0, 0, 0), 255, 255 },
        GreyCase { "HalfTransparentBlack", qRgba(0, 0, 0, 128), 125, 130 },
        // Blue ink reads darker than yellow, as the eye sees them.
        GreyCase { "Blue", qRgb(0, 0, 200), 0, 60 },
        GreyCase { "Yellow", qRgb(255, 255, 0), 200, 254 }),
    [](const auto &info) { return std::string(info.param.name); });

// Five pixels a line, which Qt pads to eight bytes; each pixel its own level.
TEST(GreyImageLayout, GoesRowByRowWithoutTheLinesPadding)
{
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgb(10 * (5 * y + x), 10 * (5 * y + x), 10 * (5 * y + x)));
    const picture::GreyImage grey = greyImageOf(image);
    EXPECT_EQ(grey.width, 5);
    EXPECT_EQ(grey.height, 3);
    ASSERT_EQ(grey.pixels.size(), 15u);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(grey.pixels[i], 10 * i) << i;
}

// A picture taken from a scaled screen keeps all its pixels.
TEST(GreyImageLayout, TakesEveryPixelWhateverTheDevicePixelRatio)
{
    for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32 }) {
        QImage image(4, 2, format);
        image.fill(Qt::white);
        image.setPixel(3, 1, qRgb(0, 0, 0));
        image.setDevicePixelRatio(2);
        const picture::GreyImage grey = greyImageOf(image);
        EXPECT_EQ(grey.width, 4) << format;
        EXPECT_EQ(grey.height, 2) << format;
        ASSERT_EQ(grey.pixels.size(), 8u) << format;
        EXPECT_EQ(grey.pixels[7], 0) << format;
        EXPECT_EQ(grey.pixels[6], 255) << format;
    }
}

TEST(GreyImageLayout, OfNoPictureIsEmpty)
{
    const picture::GreyImage grey = greyImageOf(QImage());
    EXPECT_EQ(grey.width, 0);
    EXPECT_EQ(grey.height, 0);
    EXPECT_TRUE(grey.pixels.empty());
}

} // namespace
