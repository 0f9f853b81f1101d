#pragma once

#include <QImage>

// What a camera and a compressor do to a flat picture, one effect each.
namespace test_pictures {

// Tilted about its rows (down) and columns (across), as a page photographed
// at an angle, and turned in its plane, all in degrees, on a grey table.
QImage tilted(const QImage &flat, double down, double across, double turn);
// Blurred by two passes of a box of about the radius.
QImage blurred(const QImage &grey, double radius);
QImage noisy(const QImage &grey, double deviation, unsigned seed);
// Darker towards the bottom right corner, by `depth` of the light there.
QImage shadowed(const QImage &grey, double depth);
QImage compressed(const QImage &image, int quality);

} // namespace test_pictures
