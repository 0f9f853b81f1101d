#pragma once

#include "drawing/board_geometry.h"

#include <QImage>
#include <QRect>

#include <cstring>

inline bool isBlack(QRgb c)
{
    return c == qRgb(0, 0, 0);
}

inline bool isYellow(QRgb c)
{
    return c == qRgb(255, 255, 0);
}

// Text is smoothed, so its ink is judged by its strongest pixels.
inline bool hasBlackInk(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 80)
                return true;
        }
    return false;
}

inline bool hasYellowInk(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 120)
                return true;
        }
    return false;
}

inline bool allOneColour(const QImage &image, const QRect &rect, QRgb colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

// Where candidate digit k of the cell at origin is written: its text box,
// inside the grid lines.
inline QRect candidateBox(QPoint origin, int k)
{
    const QPoint square(SubCellSize * ((k - 1) % BoxSize), SubCellSize * ((k - 1) / BoxSize));
    return QRect(origin + square + QPoint(SubCellSize / 2, SubCellSize / 4), QSize(8, 14));
}

// Whether two pictures of one format agree on every pixel of area.
inline bool sameArea(const QImage &a, const QImage &b, const QRect &area)
{
    const QRect inside = area & a.rect() & b.rect();
    if (a.format() != b.format() || a.size() != b.size())
        return false;
    const int bytesPerPixel = a.depth() / 8;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const uchar *rowA = a.constScanLine(y) + inside.left() * bytesPerPixel;
        const uchar *rowB = b.constScanLine(y) + inside.left() * bytesPerPixel;
        if (std::memcmp(rowA, rowB, std::size_t(inside.width() * bytesPerPixel)) != 0)
            return false;
    }
    return true;
}
