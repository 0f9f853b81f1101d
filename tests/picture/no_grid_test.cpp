// Pictures that hold no Sudoku grid read as none, and so do images that are no
// picture at all.
#include "test_pictures.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace test_pictures;

namespace {

// A plain 8-bit grey image filled white, the base of every picture drawn here.
QImage white(int width, int height)
{
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    return image;
}

// A picture drawn by `draw` on white, 400 by 300 pixels.
QImage drawn(const std::function<void(QPainter &)> &draw)
{
    QImage image = white(400, 300);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 3));
    draw(painter);
    return image;
}

// Every pixel gets the low byte of a Mersenne twister seeded with 3, so the noise is the same on
// each run.
QImage speckled()
{
    QImage image = white(500, 500);
    std::mt19937 random(3);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.scanLine(y)[x] = uchar(random());
    return image;
}

// A table of `cells` by `cells` equal squares.
QImage table(int cells)
{
    return drawn([cells](QPainter &painter) {
        // Integer division: table(4) gets squares of 67 pixels, ruled from 10 to 278, and
        // table(12) gets squares of 22, ruled from 10 to 274; i runs to `cells` inclusive, so
        // there are cells + 1 lines each way.
        const int side = 270 / cells;
        for (int i = 0; i <= cells; ++i) {
            painter.drawLine(10 + i * side, 10, 10 + i * side, 10 + cells * side);
            painter.drawLine(10, 10 + i * side, 10 + cells * side, 10 + i * side);
        }
    });
}

struct NoGridCase
{
    const char *name;
    std::function<QImage()> picture;
};

void PrintTo(const NoGridCase &c, std::ostream *out)
{
    *out << c.name;
}

PictureStyle photoStyle()
{
    PictureStyle style;
    style.family = "Liberation Serif";
    style.tiltDown = 10;
    style.blur = 1;
    style.noise = 6;
    style.shadow = 0.4;
    style.jpegQuality = 60;
    return style;
}

// Blank pages, noise, text plain and photographed, a frame alone, a frame split in two by two, and
// tables of 4, 6 and 12 squares a side: none of them has nine cells a side, so the reader must
// find no grid.
const NoGridCase NoGridCases[] = {
    { "White", [] { return white(640, 480); } },
    { "Black",
        [] {
            QImage image = white(640, 480);
            image.fill(Qt::black);
            return image;
        } },
    { "Speckled", speckled },
    { "PageOfText", [] { return drawTextPage(PictureStyle {}); } },
    { "PhotoOfText", [] { return drawTextPage(photoStyle()); } },
    { "EmptyFrame", [] { return drawn([](QPainter &p) { p.drawRect(20, 20, 260, 260); }); } },
    { "FrameWithACross",
        [] {
            return drawn([](QPainter &p) {
                p.drawRect(20, 20, 260, 260);
                p.drawLine(150, 20, 150, 280);
                p.drawLine(20, 150, 280, 150);
            });
        } },
    { "TableOfFour", [] { return table(4); } },
    { "TableOfSix", [] { return table(6); } },
    { "TableOfTwelve", [] { return table(12); } },
};

class NoGrid : public ::testing::TestWithParam<NoGridCase>
{ };

TEST_P(NoGrid, ReadsNoPuzzle)
{
    // The drawn picture goes through greyImageOf first, because readPuzzle takes that grey form
    // and not a QImage.
    EXPECT_FALSE(picture::readPuzzle(greyImageOf(GetParam().picture())).has_value());
}

INSTANTIATE_TEST_SUITE_P(Pictures, NoGrid, ::testing::ValuesIn(NoGridCases),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NoGrid, ImagesThatAreNoPictureReadAsNone)
{
    // A default-built image, ten by ten with 99 bytes, which is one short of its 100 pixels, a
    // negative width, and a single pixel: each must read as no puzzle rather than fail.
    EXPECT_FALSE(picture::readPuzzle({}).has_value());
    EXPECT_FALSE(picture::readPuzzle({ 10, 10, std::vector<std::uint8_t>(99, 255) }).has_value());
    EXPECT_FALSE(picture::readPuzzle({ -3, 10, {} }).has_value());
    EXPECT_FALSE(picture::readPuzzle({ 1, 1, { 0 } }).has_value());
}

} // namespace
