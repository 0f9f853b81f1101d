#include "grey_image.h"

#include <QImage>
#include <QPainter>

namespace {

// Laid on white: converted as it is, a transparent pixel reads as black.
QImage onWhite(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return image;
    QImage paper(image.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QImage pixels = image;
    pixels.setDevicePixelRatio(1); // drawn pixel for pixel
    QPainter(&paper).drawImage(0, 0, pixels);
    return paper;
}

} // namespace

picture::GreyImage greyImageOf(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage grey = onWhite(image).convertToFormat(QImage::Format_Grayscale8);
    picture::GreyImage levels { grey.width(), grey.height(), {} };
    levels.pixels.reserve(std::size_t(grey.width()) * std::size_t(grey.height()));
    // Each line of a QImage is padded to a multiple of four bytes.
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        levels.pixels.insert(levels.pixels.end(), line, line + grey.width());
    }
    return levels;
}
