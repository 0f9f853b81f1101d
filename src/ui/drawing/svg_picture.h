#pragma once

#include <QIODevice>
#include <QPaintDevice>
#include <QString>

#include <memory>

class SvgPictureEngine;

// An SVG picture of side logical pixels, written to out when its painter
// ends: the rectangles filled and the texts drawn, each one element with
// no more than its place, size and colour, the font's family named once.
// A painter's transform is not kept: draw in the picture's own pixels.
class SvgPicture : public QPaintDevice
{
public:
    SvgPicture(QIODevice &out, int side, const QString &title, const QString &description);
    ~SvgPicture() override;
    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    int side_;
    std::unique_ptr<SvgPictureEngine> engine_;
};
