// The puzzle read from pictures drawn here: every cell against the puzzle
// drawn, in Debian's fonts, at every cell size, as JPEG, on a page of text and
// photographed; pictures without a grid read as none.
#include "test_pictures.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace test_pictures;

namespace {

struct Case
{
    const char *name;
    PictureStyle style;
    unsigned seed;
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

// The rows of the grid, digits and dots, for a readable failure.
std::string rowsOf(const std::array<int, 81> &digits)
{
    std::string rows;
    for (int cell = 0; cell < 81; ++cell)
        rows += (digits[cell] ? char('0' + digits[cell]) : '.')
            + std::string(cell % 9 == 8 ? "\n" : "");
    return rows;
}

PictureStyle font(const char *family, bool bold, int cell)
{
    PictureStyle style;
    style.family = family;
    style.bold = bold;
    style.cellPixels = cell;
    return style;
}

PictureStyle jpeg(PictureStyle style)
{
    style.jpegQuality = 60;
    return style;
}

PictureStyle onPage(PictureStyle style)
{
    style.onPage = true;
    return jpeg(style);
}

// Turned in perspective by up to 15 degrees, blurred, noisy, in uneven light, as JPEG.
PictureStyle photo(PictureStyle style, double down, double across, double turn)
{
    style.tiltDown = down;
    style.tiltAcross = across;
    style.turn = turn;
    style.blur = 1;
    style.noise = 6;
    style.shadow = 0.45;
    return onPage(style);
}

PictureStyle dimmed(PictureStyle style, double noise, double shadow)
{
    style.noise = noise;
    style.shadow = shadow;
    return style;
}

const Case Cases[] = {
    { "DejaVuSans20", font("DejaVu Sans", false, 20), 1 },
    { "DejaVuSerif28", font("DejaVu Serif", false, 28), 2 },
    { "DejaVuSansMonoBold36", font("DejaVu Sans Mono", true, 36), 3 },
    { "LiberationSerif44", font("Liberation Serif", false, 44), 4 },
    { "LiberationSansBold52", font("Liberation Sans", true, 52), 5 },
    { "LiberationMono60", font("Liberation Mono", false, 60), 6 },
    { "FreeSerifBold70", font("FreeSerif", true, 70), 7 },
    { "FreeSans80", font("FreeSans", false, 80), 8 },
    { "NimbusRoman90", font("Nimbus Roman", false, 90), 9 },
    { "C059Bold100", font("C059", true, 100), 10 },
    { "P052Bold32", font("P052", true, 32), 11 },
    { "UrwBookmanBold48", font("URW Bookman", true, 48), 12 },
    { "JpegFreeMonoBold24", jpeg(font("FreeMono", true, 24)), 13 },
    { "JpegNimbusSansBold30", jpeg(font("Nimbus Sans", true, 30)), 14 },
    { "JpegUrwBookman64", jpeg(font("URW Bookman", false, 64)), 15 },
    { "PageLiberationSerif26", onPage(font("Liberation Serif", false, 26)), 16 },
    { "PageDejaVuSans40", onPage(font("DejaVu Sans", false, 40)), 17 },
    // A serif 2 drawn small: its hairline gone, its foot apart from the rest.
    { "NimbusRoman21", font("Nimbus Roman", false, 21), 38 },
    { "JpegNimbusRoman21", jpeg(font("Nimbus Roman", false, 21)), 38 },
    { "PhotoTiltedDown", photo(font("Liberation Sans", false, 40), 15, 0, 3), 18 },
    { "PhotoTiltedAcross", photo(font("FreeSerif", false, 44), 0, -15, -4), 19 },
    { "PhotoTiltedBoth", photo(font("DejaVu Sans", true, 36), -10, 10, 8), 20 },
    { "PhotoSmallCells", photo(font("Nimbus Roman", true, 28), 8, 8, -2), 21 },
};

class PuzzlePicture : public ::testing::TestWithParam<Case>
{ };

TEST_P(PuzzlePicture, ReadsEveryCellAsDrawn)
{
    const Case &c = GetParam();
    ASSERT_TRUE(QFontInfo(QFont(c.style.family)).family().startsWith(c.style.family))
        << "the font is missing: run scripts/install-deps.sh";
    const DrawnPuzzle drawn = randomPuzzle(c.seed);
    const auto reading = picture::readPuzzle(greyImageOf(drawPicture(drawn, c.style)));
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(rowsOf(reading->digits), rowsOf(drawn.digits));
    EXPECT_EQ(reading->unclear, std::vector<int> {});
}

INSTANTIATE_TEST_SUITE_P(Drawn, PuzzlePicture, ::testing::ValuesIn(Cases),
    [](const auto &info) { return std::string(info.param.name); });

// Pictures at the edge of what it reads: a font it never learnt, a thin one
// small and compressed. A cell it may misread, it names as unclear.
const Case HardCases[] = {
    { "UrwGothic48", font("URW Gothic", false, 48), 12 },
    { "P052Regular40", font("P052", false, 40), 22 },
    { "JpegFreeMono24", jpeg(font("FreeMono", false, 24)), 13 },
    { "PhotoFreeMono30", photo(font("FreeMono", false, 30), 12, -6, 2), 23 },
    // Strokes thinner than the blur: paler than the ruled lines, they fell apart
    // at the picture's ink level, a 2 into bits read as an empty cell.
    { "PhotoNimbusRoman21", dimmed(photo(font("Nimbus Roman", false, 21), 14.1, 2.9, 0.8), 7, 0.37),
        38 },
    // The same darker and noisier: each cut at its own level, two 3s read, sure, as 5 and 1;
    // at the picture's level, as 3.
    { "PhotoNimbusRoman21Noisy", photo(font("Nimbus Roman", false, 21), 14, 3, 1), 38 },
};

class HardPicture : public ::testing::TestWithParam<Case>
{ };

TEST_P(HardPicture, NamesEveryCellItMayMisreadAsUnclear)
{
    const Case &c = GetParam();
    const DrawnPuzzle drawn = randomPuzzle(c.seed);
    const auto reading = picture::readPuzzle(greyImageOf(drawPicture(drawn, c.style)));
    ASSERT_TRUE(reading.has_value());
    std::vector<int> misread;
    for (int cell = 0; cell < 81; ++cell)
        if (reading->digits[cell] != drawn.digits[cell])
            misread.push_back(cell);
    for (int cell : misread)
        EXPECT_TRUE(std::binary_search(reading->unclear.begin(), reading->unclear.end(), cell))
            << "cell " << cell << " read as " << reading->digits[cell] << ", drawn "
            << drawn.digits[cell];
}

INSTANTIATE_TEST_SUITE_P(Drawn, HardPicture, ::testing::ValuesIn(HardCases),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
