#include "canvas.h"

#include <QFontMetrics>
#include <QPen>

namespace {

// Font sizes are points at 96 pixels per inch, rounded as the layout was made:
// 30 points are 40 pixels of character height, 10 points are 13.
int PointsToPixels(int points)
{
    return (points * 96 + 36) / 72;
}

} // namespace

TCanvas::TCanvas(QImage &image, const QColor &background, const QFont &face)
    : image_(image)
    , background_(background)
    , face_(face)
{ }

TCanvas::Painting::Painting(TCanvas &canvas)
    : canvas_(canvas)
{
    if (canvas_.paintings_++ == 0)
        canvas_.painter_.begin(&canvas_.image_);
}

TCanvas::Painting::~Painting()
{
    if (--canvas_.paintings_ == 0)
        canvas_.painter_.end();
}

QPainter &TCanvas::painter()
{
    Q_ASSERT(painter_.isActive()); // callers hold a Painting
    return painter_;
}

void TCanvas::FillRect(const QRect &rect)
{
    painter().fillRect(rect, background_);
    touch(rect);
}

void TCanvas::MoveTo(int x, int y)
{
    penPos_ = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    // A thin line leaves out its end point. A wide one is centred on the
    // line and squared off past both ends, so that thick edges meet in
    // closed corners; all of it is crisp.
    const bool thin = Pen.Width <= 1;
    painter().setPen(QPen(Pen.Color, Pen.Width, Qt::SolidLine, thin ? Qt::FlatCap : Qt::SquareCap));
    const QPoint to(x, y);
    painter().drawLine(penPos_, to);
    const int reach = Pen.Width / 2 + 1;
    touch(QRect(penPos_, to).normalized().adjusted(-reach, -reach, reach, reach));
    penPos_ = to;
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    QFont font = face_;
    font.setPixelSize(PointsToPixels(Font.Size));
    const QFontMetrics metrics(font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    painter().fillRect(box, background_);
    painter().setFont(font);
    painter().setPen(Font.Color);
    painter().drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
    touch(box);
}

QRect TCanvas::TakeChangedRect()
{
    return std::exchange(changed_, QRect());
}
