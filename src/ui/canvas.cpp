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
    const QImage &rendered = renderedText(text);
    painter().drawImage(QPoint(x, y), rendered);
    touch(QRect(QPoint(x, y), rendered.deviceIndependentSize().toSize()));
}

const QImage &TCanvas::renderedText(const QString &text)
{
    const TextKey key { text, Font.Size, Font.Color.rgb() };
    if (const QImage *cached = texts_.object(key))
        return *cached;
    QFont font = face_;
    font.setPixelSize(pointsToPixels(Font.Size));
    const QFontMetrics metrics(font);
    const QSize box(metrics.horizontalAdvance(text), metrics.height());
    const qreal ratio = image_.devicePixelRatio();
    auto *rendered = new QImage((QSizeF(box) * ratio).toSize(), image_.format());
    rendered->setDevicePixelRatio(ratio);
    rendered->fill(background_);
    QPainter textPainter(rendered);
    textPainter.setFont(font);
    textPainter.setPen(Font.Color);
    textPainter.drawText(QRect(QPoint(0, 0), box), Qt::AlignLeft | Qt::AlignTop, text);
    textPainter.end();
    texts_.insert(key, rendered);
    return *rendered;
}

QRect TCanvas::TakeChangedRect()
{
    return std::exchange(changed_, QRect());
}
