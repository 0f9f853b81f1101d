#include "canvas.h"

#include <QFontMetrics>
#include <QPen>

namespace {

// Font sizes are points at 96 pixels per inch, rounded as the layout was made:
// 30 points are 40 pixels of character height, 10 points are 13.
int pointsToPixels(int points)
{
    return (points * 96 + 36) / 72;
}

} // namespace

TCanvas::TCanvas(QImage &image, const QColor &background, const QFont &face)
    : painter_(&image)
    , background_(background)
    , face_(face)
{ }

void TCanvas::fillRect(const QRect &rect)
{
    painter_.fillRect(rect, background_);
    touch(rect);
}

void TCanvas::frameRect(const QRect &rect, int width, const QColor &colour)
{
    painter_.fillRect(QRect(rect.topLeft(), QSize(rect.width(), width)), colour);
    painter_.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    painter_.fillRect(QRect(rect.topLeft(), QSize(width, rect.height())), colour);
    painter_.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
    touch(rect);
}

void TCanvas::moveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void TCanvas::lineTo(int x, int y)
{
    // A thin line leaves out its end point. A wide one is centred on the
    // line and squared off past both ends, so that thick edges meet in
    // closed corners; all of it is crisp.
    const bool thin = pen.width <= 1;
    painter_.setPen(QPen(pen.color, pen.width, Qt::SolidLine, thin ? Qt::FlatCap : Qt::SquareCap));
    const QPoint to(x, y);
    painter_.drawLine(penPos_, to);
    const int reach = pen.width / 2 + 1;
    touch(QRect(penPos_, to).normalized().adjusted(-reach, -reach, reach, reach));
    penPos_ = to;
}

void TCanvas::textOut(int x, int y, const QString &text)
{
    if (!metrics_ || sizeSet_ != font.size) { // a cell draws nine texts of one size
        QFont sized = face_;
        sized.setPixelSize(pointsToPixels(font.size));
        painter_.setFont(sized);
        metrics_.emplace(sized);
        sizeSet_ = font.size;
    }
    const QRect box(QPoint(x, y), QSize(metrics_->horizontalAdvance(text), metrics_->height()));
    painter_.fillRect(box, background_);
    painter_.setPen(font.color);
    painter_.drawText(QPoint(x, y + metrics_->ascent()), text); // on the box's baseline
    touch(box);
}
