#include "drawing/canvas.h"

#include <QtMath>

#include <algorithm>

namespace {

// Font sizes are points at 96 pixels per inch, rounded as the layout was made:
// 30 points are 40 pixels of character height, 10 points are 13.
int pointsToPixels(int points)
{
    return (points * 96 + 36) / 72;
}

// The image's pixels as an image of ratio 1, so that the painter works in device pixels.
QImage devicePixels(QImage &image)
{
    return QImage(
        image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format());
}

} // namespace

TCanvas::TCanvas(QImage &image, const QColor &background, const QFont &face)
    : scale_(image.devicePixelRatio())
    , pixels_(devicePixels(image))
    , ownPainter_(&pixels_)
    , painter_(ownPainter_)
    , background_(background)
    , face_(face)
{ }

TCanvas::TCanvas(QPainter &painter, const QColor &background, const QFont &face)
    : scale_(1.0)
    , painter_(painter)
    , background_(background)
    , blank_(background)
    , face_(face)
{ }

QRect TCanvas::deviceRect(const QRect &rect) const
{
    return QRect(QPoint(scale_.at(rect.left()), scale_.at(rect.top())),
        QPoint(scale_.at(rect.right() + 1) - 1, scale_.at(rect.bottom() + 1) - 1));
}

void TCanvas::fillDevice(const QRect &rect, const QColor &colour)
{
    if (blank_ == colour)
        return; // a picture's every mark would carry a rectangle
    painter_.fillRect(rect, colour);
    changed_ |= rect;
}

void TCanvas::fillRect(const QRect &rect)
{
    fillDevice(deviceRect(rect), background_);
}

void TCanvas::moveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void TCanvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    Q_ASSERT(penPos_.x() == x || penPos_.y() == y);
    const bool across = penPos_.y() == y; // along a row
    const int from = across ? penPos_.x() : penPos_.y();
    const int until = across ? x : y;
    const DeviceScale::Band width = scale_.band(across ? y : x, pen.width);
    // A thin line leaves out its end point. A wide one is squared off past
    // both ends as far as a crossing line of its width reaches, so that
    // thick edges meet in closed corners.
    DeviceScale::Band length;
    if (pen.width <= 1) {
        const int first = from <= until ? from : until + 1;
        const int last = from <= until ? until : from + 1; // one past
        length = { scale_.at(first), scale_.at(last) };
    } else {
        length = { scale_.band(std::min(from, until), pen.width).start,
            scale_.band(std::max(from, until), pen.width).end };
    }
    const QRect line = across
        ? QRect(QPoint(length.start, width.start), QPoint(length.end - 1, width.end - 1))
        : QRect(QPoint(width.start, length.start), QPoint(width.end - 1, length.end - 1));
    if (!line.isEmpty())
        fillDevice(line, pen.color);
    penPos_ = to;
}

void TCanvas::textOut(int x, int y, const QString &text)
{
    if (!metrics_ || sizeSet_ != font.size) { // a cell draws nine texts of one size
        QFont sized = face_;
        sized.setPixelSize(pointsToPixels(font.size));
        metrics_.emplace(sized);
        sized.setPixelSize(qRound(pointsToPixels(font.size) * scale_.ratio()));
        painter_.setFont(sized);
        deviceMetrics_.emplace(sized);
        sizeSet_ = font.size;
    }
    // The box is the one of scale 1, scaled, so that on no screen does it
    // reach further than there; the glyphs are set at the screen's size.
    const QRect box = deviceRect(
        QRect(QPoint(x, y), QSize(metrics_->horizontalAdvance(text), metrics_->height())));
    fillDevice(box, background_);
    painter_.setPen(font.color);
    painter_.drawText(
        QPoint(box.left(), box.top() + deviceMetrics_->ascent()), text); // on the baseline
}

QRect TCanvas::changedRect() const
{
    if (changed_.isEmpty())
        return {};
    const double ratio = scale_.ratio();
    return QRect(QPoint(qFloor(changed_.left() / ratio), qFloor(changed_.top() / ratio)),
        QPoint(
            qCeil((changed_.right() + 1) / ratio) - 1, qCeil((changed_.bottom() + 1) / ratio) - 1));
}
