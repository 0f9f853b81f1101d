// Pictures of puzzles, from files and from what is dropped on the window.
#include "picture_source.h"

#include <QImageReader>
#include <QMimeData>
#include <QUrl>

namespace {

// Judged by the content alone: a name ending in ".png" makes no picture.
void readByContent(QImageReader &reader)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
}

bool isPictureFile(const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    QImageReader reader(url.toLocalFile());
    readByContent(reader);
    return reader.canRead();
}

} // namespace

std::optional<QImage> pictureInFile(const QString &fileName)
{
    QImageReader reader(fileName);
    readByContent(reader);
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    return picture;
}

bool carriesPicture(const QMimeData &dragged)
{
    for (const QUrl &url : dragged.urls())
        if (isPictureFile(url))
            return true;
    return dragged.hasImage();
}

std::optional<QImage> droppedPicture(const QMimeData &dropped)
{
    for (const QUrl &url : dropped.urls())
        if (isPictureFile(url))
            return pictureInFile(url.toLocalFile());
    if (dropped.hasImage()) {
        QImage picture = qvariant_cast<QImage>(dropped.imageData());
        if (!picture.isNull())
            return picture;
    }
    return std::nullopt;
}
