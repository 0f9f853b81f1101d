#include "grey_image.h"

#include <QImage>
#include <QPainter>

picture::GreyImage greyImageOf(const QImage &image)
{
    if (image.isNull())
        return {};
    // Laid on white first: converted as it is, a transparent pixel reads as black.
    QImage onWhite(image.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    QPainter(&onWhite).drawImage(QRect(QPoint(0, 0), image.size()), image);
    const QImage grey = onWhite.convertToFormat(QImage::Format_Grayscale8);
    picture::GreyImage levels { grey.width(), grey.height(), {} };
    levels.pixels.reserve(std::size_t(grey.width()) * std::size_t(grey.height()));
    // Each line of a QImage is padded to a multiple of four bytes.
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        levels.pixels.insert(levels.pixels.end(), line, line + grey.width());
    }
    return levels;
}
