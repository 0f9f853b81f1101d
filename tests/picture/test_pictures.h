#pragma once

#include "puzzle_picture.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

// Pictures of puzzles drawn with Qt, as a newspaper, a book, a web page or a
// phone's camera shows them, for the picture reader's tests and benchmark.
namespace test_pictures {

// The digits drawn, row by row (0 for empty), and the pencil marks drawn small
// in the empty cells, bit d for digit d.
struct DrawnPuzzle
{
    std::array<int, 81> digits {};
    std::array<std::uint16_t, 81> marks {};
};

// About thirty digits anywhere, and marks in about half of the empty cells.
DrawnPuzzle randomPuzzle(unsigned seed);

struct PictureStyle
{
    QString family = "DejaVu Sans";
    bool bold = false;
    int cellPixels = 40;
    bool onPage = false; // among lines of text, as on a newspaper's page
    // A photo's angles in degrees: the page tilted about its rows and its columns
    // (perspective), and turned in its plane.
    double tiltDown = 0, tiltAcross = 0, turn = 0;
    double blur = 0; // radius in pixels
    double noise = 0; // standard deviation, grey levels
    double shadow = 0; // how much darker the far corner is, 0-1
    int jpegQuality = 0; // 0: not compressed
};

// The puzzle drawn as the style says, in grey.
QImage drawPicture(const DrawnPuzzle &puzzle, const PictureStyle &style);

// A page of text and no grid, in the style.
QImage drawTextPage(const PictureStyle &style);

// The picture as the reader takes it.
picture::GreyImage greyImageOf(const QImage &image);

// The picture as a photo of it would be, as the style says: tilted, turned,
// blurred, noisy, shadowed, compressed.
QImage photographed(const QImage &flat, const PictureStyle &style);

} // namespace test_pictures
