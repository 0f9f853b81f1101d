#pragma once

#include <QImage>
#include <QString>

#include <optional>

class QMimeData;

// The picture in a file, when Qt recognises the file's content as a picture
// (whatever its name says) and reads it; a photo turned upright as its
// camera says.
std::optional<QImage> pictureInFile(const QString &fileName);

// Whether what is dragged over the window carries a picture: a local file
// whose content is a picture, or image data. Only its files' headers are read.
bool carriesPicture(const QMimeData &dragged);
// The picture dropped: of the first such file, else the image data.
std::optional<QImage> droppedPicture(const QMimeData &dropped);
