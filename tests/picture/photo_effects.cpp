/*
 * Imitates a camera and a compressor on a flat picture. photographed applies the effects in a
 * fixed order: tilt while still in colour, then conversion to 8-bit grey, blur, shadow, noise and
 * JPEG; each is skipped when its style value is zero. The conversion comes before the blur because
 * boxPass reads one byte per pixel. Noise follows the shadow, so it is not darkened with the page.
 */
#include "photo_effects.h"

#include "test_pictures.h"

#include <QBuffer>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <random>

namespace test_pictures {

namespace {

    // One pass of a box `2 * radius + 1` wide along the rows of `in` into `out`,
    // transposed, so that two passes blur both ways.
    void boxPass(const QImage &in, QImage &out, int radius)
    {
        // Sliding sum: priming covers x = -radius-1 to radius-1, with edges clamped; each step
        // then adds x+radius and drops x-radius-1. With radius 1, the prime is 3·row[0], and x = 0
        // gives 2·row[0] + row[1], divided by 3.
        for (int y = 0; y < in.height(); ++y) {
            const uchar *row = in.constScanLine(y);
            int sum = 0;
            for (int x = -radius - 1; x < radius; ++x)
                sum += row[std::clamp(x, 0, in.width() - 1)];
            for (int x = 0; x < in.width(); ++x) {
                sum += row[std::min(x + radius, in.width() - 1)] - row[std::max(x - radius - 1, 0)];
                // Written at row x, column y, so `out` must be in.height() wide and in.width()
                // high.
                out.scanLine(x)[y] = uchar(sum / (2 * radius + 1));
            }
        }
    }

} // namespace

QImage tilted(const QImage &flat, double down, double across, double turn)
{
    // The camera turns about the picture's centre: move the centre to the origin, rotate, then
    // move it back.
    const QPointF centre(flat.width() / 2.0, flat.height() / 2.0);
    QTransform camera;
    camera.translate(centre.x(), centre.y());
    camera.rotate(down, Qt::XAxis);
    camera.rotate(across, Qt::YAxis);
    camera.rotate(turn);
    camera.translate(-centre.x(), -centre.y());
    QImage photo(flat.size(), QImage::Format_RGB32);
    // This colour shows wherever the turned page no longer covers the frame.
    photo.fill(QColor(120, 110, 100));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(camera);
    painter.drawImage(0, 0, flat);
    return photo;
}

QImage blurred(const QImage &grey, double radius)
{
    // The box radius is rounded, and it is at least 1: radius 0.4 gives 1 and radius 1.6 gives 2.
    const int box = std::max(1, int(std::lround(radius)));
    QImage across(grey.height(), grey.width(), QImage::Format_Grayscale8);
    QImage back(grey.size(), QImage::Format_Grayscale8);
    // Each round makes two transposing passes and ends upright in `back`; the second round blurs
    // that result again.
    for (int pass = 0; pass < 2; ++pass) {
        boxPass(pass == 0 ? grey : back, across, box);
        boxPass(across, back, box);
    }
    return back;
}

QImage noisy(const QImage &grey, double deviation, unsigned seed)
{
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0, deviation);
    QImage out = grey;
    for (int y = 0; y < out.height(); ++y)
        for (uchar *p = out.scanLine(y), *end = p + out.width(); p != end; ++p)
            *p = uchar(std::clamp(*p + noise(random), 0.0, 255.0));
    return out;
}

QImage shadowed(const QImage &grey, double depth)
{
    QImage out = grey;
    for (int y = 0; y < out.height(); ++y) {
        uchar *row = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x) {
            // far is 0 at the top left and near 1 at the bottom right. With depth 0.4, the centre
            // keeps 0.9 of its light and the far corner about 0.6.
            const double far = (double(x) / out.width() + double(y) / out.height()) / 2;
            row[x] = uchar(row[x] * (1 - depth * far * far));
        }
    }
    return out;
}

QImage compressed(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The JPEG is encoded into memory and decoded back, so the image carries its artefacts at that
    // quality.
    image.save(&buffer, "JPG", quality);
    return QImage::fromData(bytes, "JPG");
}

QImage photographed(const QImage &flat, const PictureStyle &style)
{
    QImage photo = flat;
    if (style.tiltDown != 0 || style.tiltAcross != 0 || style.turn != 0)
        photo = tilted(photo, style.tiltDown, style.tiltAcross, style.turn);
    photo = photo.convertToFormat(QImage::Format_Grayscale8);
    if (style.blur > 0)
        photo = blurred(photo, style.blur);
    if (style.shadow > 0)
        photo = shadowed(photo, style.shadow);
    if (style.noise > 0)
        photo = noisy(photo, style.noise, 7);
    if (style.jpegQuality > 0)
        photo = compressed(photo, style.jpegQuality);
    return photo;
}

} // namespace test_pictures
